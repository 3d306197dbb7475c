/*
 * Turns plain message text into rich text for a label, escaping it character by character so that
 * its own markup characters are shown literally.
 */
#include "common/ui/message_text.h"

#include "kit/ui/breakable_text.h"

namespace rv {

QString MessageTextToHtml(std::string_view text) {
    const QString source = WithBreakOpportunities(ToQString(text));
    QString html = "<div style=\"white-space:pre-wrap\">";
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source[i];
        if (c == '\r') {
            html += "<br>";
            // A carriage return and line feed pair counts as one break, not two.
            if (i + 1 < source.size() && source[i + 1] == '\n')
                ++i;
        } else if (c == '\n') {
            html += "<br>";
        } else {
            html += QString(c).toHtmlEscaped();
        }
    }
    return html + "</div>";
}

}  // namespace rv
