#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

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

// A word of a PDF's first page and its box, in points from the page's top left corner.
struct PdfWordBox {
    std::string Text;
    double Left = 0;
    double Right = 0;
    double Top = 0;
    double Bottom = 0;
};
struct PdfWords {
    double PageWidth = 0;
    double PageHeight = 0;
    std::vector<PdfWordBox> Boxes;
};

// The words of a PDF's first page as pdftotext places them, in reading order.
inline PdfWords PdfWordBoxes(const std::string& pdf) {
    QProcess process;
    process.start("pdftotext", {"-bbox", "-f", "1", "-l", "1", QString::fromStdString(pdf), "-"});
    EXPECT_TRUE(process.waitForFinished(HangMilliseconds));
    const QString page = QString::fromUtf8(process.readAllStandardOutput());
    PdfWords words;
    const QRegularExpressionMatch size =
        QRegularExpression(R"re(<page width="([0-9.]+)" height="([0-9.]+)")re").match(page);
    if (size.hasMatch()) {
        words.PageWidth = size.captured(1).toDouble();
        words.PageHeight = size.captured(2).toDouble();
    }
    const QRegularExpression word(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    for (auto found = word.globalMatch(page); found.hasNext();) {
        const QRegularExpressionMatch match = found.next();
        words.Boxes.push_back({match.captured(5).toStdString(), match.captured(1).toDouble(),
                               match.captured(3).toDouble(), match.captured(2).toDouble(),
                               match.captured(4).toDouble()});
    }
    return words;
}

// Fails for every word of the PDF's first page that comes nearer the paper's edges than a printer can
// print: a quarter inch (18 points) at the left, the top and the right, half an inch at the bottom.
inline void ExpectWordsWithinThePrintableArea(const std::string& pdf) {
    const PdfWords words = PdfWordBoxes(pdf);
    EXPECT_FALSE(words.Boxes.empty()) << pdf;
    // Half a point for the rounding of the PDF's coordinates.
    for (const PdfWordBox& word : words.Boxes) {
        EXPECT_GE(word.Left, 17.5) << word.Text;
        EXPECT_GE(word.Top, 17.5) << word.Text;
        EXPECT_LE(word.Right, words.PageWidth - 17.5) << word.Text;
        EXPECT_LE(word.Bottom, words.PageHeight - 35.5) << word.Text;
    }
}

}  // namespace rv::testing
