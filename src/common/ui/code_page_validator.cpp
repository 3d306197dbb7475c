/*
 * Judges the whole text at each edit, answering Acceptable or Invalid and never Intermediate.
 */
#include "common/ui/code_page_validator.h"

#include "common/cp1252.h"

namespace rv {

QValidator::State CodePageValidator::validate(QString& input, int&) const {
    return FirstCharacterOutsideCp1252(input.toStdString()).empty() ? Acceptable : Invalid;
}

}  // namespace rv
