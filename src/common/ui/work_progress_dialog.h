#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QString>
#include <cstdint>
#include <memory>

#include "common/work_progress.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace rv {

// The box that shows the progress of long work: the work's name, a bar and Cancel, modal to the whole
// program, or not modal for work that leaves the rest of the program free. Cancel, Esc or its close box
// cancel the work.
class WorkProgressDialog final : public QDialog {
    Q_OBJECT
public:
    WorkProgressDialog(const QString& text, const QString& title, QWidget* over,
                       Qt::WindowModality modality = Qt::ApplicationModal);

    // Moves the bar to `done` of `total` and lets pending events run; false once the work is cancelled.
    bool Step(int64_t done, int64_t total);

    QLabel* lblWork;
    QProgressBar* barWork;
    QPushButton* cmdCancel;

protected:
    void reject() override;

private:
    bool m_cancelled = false;
    QElapsedTimer m_sinceEvents;
};

// The progress of long work that reads a large file through. The box appears once the work has read
// enough bytes to have taken a noticeable time, so short work neither flashes it nor pays for it; it
// goes when this object does, at the end of the work. Work that only reports its progress once it knows
// it is long (a printout of many pages) shows the box from its first step.
class LongWorkProgress final : public WorkProgress {
public:
    // Reading this much takes a noticeable time; work that reads less is over sooner than a box shows.
    static constexpr int64_t ShownAfterBytes = int64_t{16} << 20;

    // Work that only reads may leave the rest of the program free (Qt::NonModal); the window that runs
    // it then keeps its own commands from the player while it runs.
    // `shownAfter`: the amount of work done (in the units the work counts) before the box appears.
    LongWorkProgress(QString text, QString title, QWidget* over,
                     Qt::WindowModality modality = Qt::ApplicationModal,
                     int64_t shownAfter = ShownAfterBytes);
    ~LongWorkProgress() override;
    LongWorkProgress(const LongWorkProgress&) = delete;
    LongWorkProgress& operator=(const LongWorkProgress&) = delete;

    bool Advance(int64_t done, int64_t total) override;
    // Cancels the work at its next step, as the box's Cancel does.
    void Cancel() { m_cancelled = true; }

private:
    QString m_text;
    QString m_title;
    QWidget* m_over;
    Qt::WindowModality m_modality;
    int64_t m_shownAfter;
    bool m_cancelled = false;
    QElapsedTimer m_sinceEvents;
    std::unique_ptr<WorkProgressDialog> m_dialog;
};

}  // namespace rv
