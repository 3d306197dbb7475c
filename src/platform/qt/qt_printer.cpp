#include "platform/qt/qt_printer.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <fstream>

#include "common/color.h"
#include "common/ui/message_text.h"

namespace rv {
namespace {

constexpr double TwipsPerInch = 1440;
constexpr double TwipsPerPoint = 20;

QString SafeFileName(std::string_view title) {
    QString name = ToQString(title);
    for (QChar& c : name) {
        if (!(c.isLetterOrNumber() || c == ' ' || c == '-' || c == '_'))
            c = '_';
    }
    return name.trimmed().isEmpty() ? QString("Printout") : name.trimmed();
}

// True when the file ends with the "%%EOF" marker that closes a whole PDF.
bool PdfIsComplete(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = file ? static_cast<std::streamoff>(file.tellg()) : 0;
    if (size <= 0)
        return false;
    const std::streamoff tail = std::min<std::streamoff>(size, 32);
    std::string end(static_cast<size_t>(tail), '\0');
    file.seekg(size - tail);
    file.read(end.data(), tail);
    return file && end.find("%%EOF") != std::string::npos;
}

// The margins every printout keeps from the paper's edges, in points: what printers can print to on
// every side (a quarter inch), and half an inch at the bottom, where many printers hold the paper. A
// printer that needs more keeps its own; a PDF, which needs none, gets these, so that it prints whole.
constexpr QMarginsF PrintableMargins(18, 18, 18, 36);

void GivePrintableMargins(QPrinter& printer) {
    printer.setPageMargins(PrintableMargins, QPageLayout::Point);
}

}  // namespace

QtPrinter::QtPrinter(std::filesystem::path pdfFolder, bool alwaysPdf)
    : m_pdfFolder(std::move(pdfFolder)), m_alwaysPdf(alwaysPdf) {
    SetFont(PrintFont{});
}

QtPrinter::~QtPrinter() {
    EndDocument();
}

const FileWriteGuard& QtPrinter::WriteGuard() const {
    return m_gamePaths != nullptr ? m_gamePaths->WriteGuard : m_noGuard;
}

bool QtPrinter::BeginDocument(std::string_view title) {
    EndDocument();
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_printer->setDocName(ToQString(title));
    if (m_alwaysPdf || QPrinterInfo::availablePrinters().isEmpty()) {
        const std::filesystem::path& folder = m_gamePaths != nullptr ? m_gamePaths->DataFolder : m_pdfFolder;
        // A folder that is not there (or is a file) cannot take the PDF: no document is begun.
        std::error_code error;
        if (!std::filesystem::is_directory(folder, error)) {
            m_printer.reset();
            m_destination.clear();
            return false;
        }
        const QString stamp = QDateTime::currentDateTime().toString("yyyy-MM-dd hh-mm-ss");
        // Two printouts within one second would share a name: the later one takes a number, so that
        // neither replaces the other.
        const QString base = SafeFileName(title) + " " + stamp;
        std::filesystem::path path = folder / (base + ".pdf").toStdString();
        for (int n = 2; std::filesystem::exists(path, error); ++n)
            path = folder / (base + " (" + QString::number(n) + ").pdf").toStdString();
        // The PDF writer makes the file itself: the guard is asked first, and a refusal begins none.
        if (WriteGuard().Guards(path)) {
            m_printer.reset();
            m_destination.clear();
            return false;
        }
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        m_printer->setOutputFileName(QString::fromStdString(path.string()));
        m_destination = path.string();
    } else {
        m_destination.clear();
    }
    GivePrintableMargins(*m_printer);
    if (!m_painter.begin(m_printer.get())) {
        m_printer.reset();
        m_destination.clear();
        return false;
    }
    // The painter works in twips from the printable area's corner.
    const double scale = m_printer->resolution() / TwipsPerInch;
    m_painter.scale(scale, scale);
    m_painter.setFont(m_font);
    m_color = Qt::black;
    m_penWidth = 1;
    m_penDotted = false;
    ApplyPen();
    return true;
}

// A printout that estimates its pages before it begins asks for the page of the printer it will use:
// without a document that is the default printer's page (the PDF's when there is no printer).
const QPrinter& QtPrinter::PageSource() const {
    if (m_printer)
        return *m_printer;
    if (!m_measuring) {
        m_measuring = std::make_unique<QPrinter>(QPrinter::HighResolution);
        GivePrintableMargins(*m_measuring);
    }
    return *m_measuring;
}

double QtPrinter::PageWidth() const {
    const QPrinter& printer = PageSource();
    return printer.pageLayout().paintRectPixels(printer.resolution()).width() * TwipsPerInch /
           printer.resolution();
}

double QtPrinter::PageHeight() const {
    const QPrinter& printer = PageSource();
    return printer.pageLayout().paintRectPixels(printer.resolution()).height() * TwipsPerInch /
           printer.resolution();
}

void QtPrinter::SetFont(const PrintFont& font) {
    // Sizes are given in twips, the painter's unit, so the text has its point size on paper.
    m_font = QFont(ToQString(font.Name));
    m_font.setPixelSize(std::max(1, static_cast<int>(font.Size * TwipsPerPoint + 0.5)));
    m_font.setBold(font.Bold);
    m_font.setItalic(font.Italic);
    m_font.setUnderline(font.Underline);
    if (m_painter.isActive())
        m_painter.setFont(m_font);
}

void QtPrinter::SetColor(int paletteIndex) {
    const Rgb color = PaletteColor(paletteIndex);
    m_color = QColor(color.Red, color.Green, color.Blue);
    ApplyPen();
}

void QtPrinter::SetPen(double width, bool dotted) {
    m_penWidth = width;
    m_penDotted = dotted;
    ApplyPen();
}

void QtPrinter::ApplyPen() {
    if (!m_painter.isActive())
        return;
    QPen pen(m_color);
    pen.setWidthF(m_penWidth);
    // A line whose ends meet is drawn as a round dot of the pen's width.
    pen.setCapStyle(Qt::RoundCap);
    if (m_penDotted) {
        // Dots a twentieth of an inch apart whatever the pen's width.
        pen.setStyle(Qt::CustomDashLine);
        const double unit = std::max(m_penWidth, 1.0);
        pen.setDashPattern({36 / unit, 36 / unit});
    }
    m_painter.setPen(pen);
}

double QtPrinter::TextWidth(std::string_view text) const {
    return QFontMetricsF(m_font).horizontalAdvance(ToQString(text));
}

double QtPrinter::TextHeight() const {
    return QFontMetricsF(m_font).height();
}

void QtPrinter::PrintText(double x, double y, std::string_view text) {
    if (!m_painter.isActive())
        return;
    m_painter.drawText(QPointF(x, y + QFontMetricsF(m_font).ascent()), ToQString(text));
}

void QtPrinter::DrawLine(double x1, double y1, double x2, double y2) {
    if (m_painter.isActive())
        m_painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void QtPrinter::FillBox(double x1, double y1, double x2, double y2, int paletteIndex) {
    if (!m_painter.isActive())
        return;
    const Rgb color = PaletteColor(paletteIndex);
    m_painter.fillRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized(),
                       QColor(color.Red, color.Green, color.Blue));
}

void QtPrinter::FillBoxRgb(double x1, double y1, double x2, double y2, int red, int green, int blue) {
    if (m_painter.isActive())
        m_painter.fillRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized(), QColor(red, green, blue));
}

void QtPrinter::NewPage() {
    if (m_printer && m_painter.isActive())
        m_printer->newPage();
}

bool QtPrinter::EndDocument() {
    bool finished = true;
    if (m_painter.isActive()) {
        finished = m_painter.end();
        // The PDF writer does not report a failed write (a full disk leaves an empty or cut-off
        // file): a finished PDF ends with its end-of-file marker. A file without one is no printout.
        if (m_printer && m_printer->outputFormat() == QPrinter::PdfFormat &&
            (!finished || !PdfIsComplete(m_destination))) {
            std::error_code ignored;
            WriteGuard().Remove(m_destination, ignored);
            m_destination.clear();
            finished = false;
        }
    }
    m_printer.reset();
    return finished;
}

}  // namespace rv
