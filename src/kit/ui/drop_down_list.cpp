#include "kit/ui/drop_down_list.h"

#include <QApplication>
#include <QProxyStyle>

namespace rv {
namespace {

// The program's style in every other respect; only the open list's place differs.
class ListBelowTheBox : public QProxyStyle {
public:
    ListBelowTheBox() : QProxyStyle(QApplication::style()->name()) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == QStyle::SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

}  // namespace

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent) {
    // One style for every list, kept to the end of the run: a widget does not own its style and
    // still calls on it while it is destroyed.
    static QStyle* const style = new ListBelowTheBox();
    setStyle(style);
}

}  // namespace rv
