#pragma once

#include <QValidator>

namespace rv {

// A line edit whose text goes into a file's code page 1252 field takes only characters that code page
// holds: a typed or pasted text with any other is refused whole, rather than turned into "?" in the
// file.
class CodePageValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};

}  // namespace rv
