#pragma once

#include <QFont>
#include <QPainter>
#include <filesystem>
#include <memory>

#include "game/game_paths.h"
#include "vocab/ports.h"

class QPrinter;

namespace rv {

// The printer port on Qt. With a printer installed, documents go to the default printer; without
// one (or when asked to), each document becomes a PDF file in the given folder and
// DocumentDestination names it so the player can be told where it went. Once it follows a game's
// paths, the folder is the game's data folder as it stands at each printout (a copy that opened
// another copy's data folder read-only has one of its own) and the PDF is written through the game's
// write guard.
class QtPrinter final : public Printer {
public:
    explicit QtPrinter(std::filesystem::path pdfFolder, bool alwaysPdf = false);
    ~QtPrinter() override;

    bool BeginDocument(std::string_view title) override;
    double PageWidth() const override;
    double PageHeight() const override;
    void SetFont(const PrintFont& font) override;
    void SetColor(int paletteIndex) override;
    double TextWidth(std::string_view text) const override;
    double TextHeight() const override;
    void PrintText(double x, double y, std::string_view text) override;
    void DrawLine(double x1, double y1, double x2, double y2) override;
    void FillBox(double x1, double y1, double x2, double y2, int paletteIndex) override;
    void FillBoxRgb(double x1, double y1, double x2, double y2, int red, int green, int blue) override;
    void SetPen(double width, bool dotted) override;
    bool HasOpenDocument() const override { return m_painter.isActive(); }
    void NewPage() override;
    bool EndDocument() override;
    std::string DocumentDestination() const override { return m_destination; }

    // The game's paths, which outlive every document of this printer.
    void FollowGamePaths(const GamePaths* paths) { m_gamePaths = paths; }

private:
    void ApplyPen();
    const FileWriteGuard& WriteGuard() const;
    const QPrinter& PageSource() const;

    std::filesystem::path m_pdfFolder;
    const GamePaths* m_gamePaths = nullptr;
    // The guard before a game's paths are followed: it guards nothing.
    FileWriteGuard m_noGuard;
    bool m_alwaysPdf;
    std::unique_ptr<QPrinter> m_printer;
    mutable std::unique_ptr<QPrinter> m_measuring;
    QPainter m_painter;
    QFont m_font;
    QColor m_color = Qt::black;
    double m_penWidth = 1;
    bool m_penDotted = false;
    std::string m_destination;
};

}  // namespace rv
