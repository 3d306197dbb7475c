#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/ui/wait_until.h"

namespace rv::testing {

// The pages of a PDF to read, first and last counted from 1; every page when left at 0.
struct PdfPageRange {
    int First = 0;
    int Last = 0;
};

// The text of a printed PDF as pdftotext lays it out. When RV_SCREENSHOT_DIR names a folder, the PDF is
// kept there as `keptAs`, so that its pages can be looked at after the test.
inline std::string PdfText(const std::string& pdf, const std::string& keptAs = {}, PdfPageRange pages = {}) {
    EXPECT_TRUE(std::filesystem::exists(pdf)) << pdf;
    const char* keep = std::getenv("RV_SCREENSHOT_DIR");
    if (keep != nullptr && !keptAs.empty() && std::filesystem::exists(pdf))
        std::filesystem::copy_file(pdf, std::filesystem::path(keep) / keptAs,
                                   std::filesystem::copy_options::overwrite_existing);
    QStringList arguments{"-layout"};
    if (pages.First > 0)
        arguments << "-f" << QString::number(pages.First) << "-l" << QString::number(pages.Last);
    arguments << QString::fromStdString(pdf) << "-";
    QProcess process;
    process.start("pdftotext", arguments);
    EXPECT_TRUE(process.waitForFinished(HangMilliseconds));
    return process.readAllStandardOutput().toStdString();
}

// Runs of blanks become one: the text read back from a PDF does not keep the printed blanks.
inline std::string CollapsedBlanks(std::string text) {
    text.erase(std::unique(text.begin(), text.end(), [](char a, char b) { return a == ' ' && b == ' '; }),
               text.end());
    return text;
}

// The number of pages of a PDF, as pdfinfo tells it.
inline int PdfPageCount(const std::string& pdf) {
    QProcess process;
    process.start("pdfinfo", {QString::fromStdString(pdf)});
    EXPECT_TRUE(process.waitForFinished(HangMilliseconds));
    const std::string info = process.readAllStandardOutput().toStdString();
    const size_t at = info.find("Pages:");
    return at == std::string::npos ? 0 : std::atoi(info.c_str() + at + 6);
}

}  // namespace rv::testing
