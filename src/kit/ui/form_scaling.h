#pragma once

class QWidget;

namespace rv {

// Called first when a window loads: scales it and its direct controls when the screen has fewer
// than 15 twips per pixel, so its designed pixel layout holds. At 15 or more, nothing.
void ScaleFormForDpi(QWidget& window, double twipsPerPixelX, double twipsPerPixelY);

}  // namespace rv
