#include "common/ui/work_progress_dialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "common/ui/window_placement.h"
#include "kit/ui/fonts.h"

namespace rv {
namespace {

constexpr int BarWidth = 300;
constexpr int ButtonWidth = 75;
constexpr int BarSteps = 1000;
// Events run at most this often during long work: often enough for the player, rarely enough to cost
// the work little.
constexpr int EventsEveryMs = 10;

}  // namespace

WorkProgressDialog::WorkProgressDialog(const QString& text, const QString& title, QWidget* over,
                                       Qt::WindowModality modality)
    : QDialog(over, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("WorkProgress");
    setWindowTitle(title);
    setFont(ArialFont(8.25, false));
    // Nothing else may be done while the work changes the files it works on; work that only reads them
    // holds its own window alone.
    setWindowModality(modality);
    lblWork = new QLabel(text, this);
    lblWork->setObjectName("lblWork");
    barWork = new QProgressBar(this);
    barWork->setObjectName("barWork");
    barWork->setRange(0, BarSteps);
    barWork->setFixedWidth(BarWidth);
    cmdCancel = new QPushButton("Cancel", this);
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->setFixedWidth(ButtonWidth);
    connect(cmdCancel, &QPushButton::clicked, this, &WorkProgressDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdCancel);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(10);
    column->addWidget(lblWork);
    column->addWidget(barWork);
    column->addLayout(buttons);
    setFixedSize(sizeHint());
    if (over != nullptr) {
        const QRect window = over->window()->frameGeometry();
        MoveFormOnScreen(*this, window.center() - QPoint(width() / 2, height() / 2));
    }
}

bool WorkProgressDialog::Step(int64_t done, int64_t total) {
    if (m_cancelled)
        return false;
    if (m_sinceEvents.isValid() && m_sinceEvents.elapsed() < EventsEveryMs)
        return true;
    barWork->setValue(total > 0 ? static_cast<int>(done * BarSteps / total) : 0);
    QApplication::processEvents();
    m_sinceEvents.start();
    return !m_cancelled;
}

void WorkProgressDialog::reject() {
    m_cancelled = true;
    hide();
}

LongWorkProgress::LongWorkProgress(QString text, QString title, QWidget* over, Qt::WindowModality modality,
                                   int64_t shownAfter)
    : m_text(std::move(text)),
      m_title(std::move(title)),
      m_over(over),
      m_modality(modality),
      m_shownAfter(shownAfter) {}

LongWorkProgress::~LongWorkProgress() = default;

bool LongWorkProgress::Advance(int64_t done, int64_t total) {
    if (m_cancelled)
        return false;
    if (m_dialog == nullptr) {
        if (done < m_shownAfter) {
            // Work that leaves the program free lets its events run before its box shows too; work that
            // holds the program may not, as nothing holds the player off yet.
            if (m_modality == Qt::NonModal &&
                (!m_sinceEvents.isValid() || m_sinceEvents.elapsed() >= EventsEveryMs)) {
                QApplication::processEvents();
                m_sinceEvents.start();
            }
            return !m_cancelled;
        }
        m_dialog = std::make_unique<WorkProgressDialog>(m_text, m_title, m_over, m_modality);
        m_dialog->show();
        m_dialog->cmdCancel->setFocus();
    }
    return m_dialog->Step(done, total) && !m_cancelled;
}

}  // namespace rv
