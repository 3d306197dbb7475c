#pragma once

#include <QMargins>
#include <optional>

class QWindow;

namespace rv {

// The frame the window manager says it has drawn around the window (_NET_FRAME_EXTENTS): no margins
// while it has not framed the window yet. Nothing where it does not say (off X11, no window manager,
// or one that does not give the hint), for the caller to reckon the frame otherwise.
std::optional<QMargins> DeclaredFrameMargins(const QWindow& window);

}  // namespace rv
