/*
 * Lets the player pick a target folder through three linked controls. A choice in the place list
 * moves the folder tree, and a move in the tree rewrites the target text, which is what
 * OkClicked() finally checks. The constructor takes its start values from InstallerState, with
 * m_folderChooserLoading holding these links still meanwhile; the answer, the folder and the
 * window size go back through the same state. The tree loads in the background, so the followed
 * folder is scrolled into view again as rows arrive, until the player uses the tree.
 */
#include "installer/ui/frmFile.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStorageInfo>
#include <QTreeView>

#include "installer/folder_rules.h"
#include "installer/installer_texts.h"
#include "installer/ui/installer_message_box.h"
#include "installer/ui/installer_pictures.h"
#include "installer/ui/installer_window_helpers.h"
#include "kit/ui/bevels.h"
#include "kit/ui/drop_down_list.h"
#include "kit/ui/fonts.h"
#include "kit/ui/form_scaling.h"

namespace rv::installer {
namespace {

QRect ToQRect(const PixelRect& rect) {
    return {rect.Left, rect.Top, rect.Width, rect.Height};
}

}  // namespace

frmFile::frmFile(InstallerState& state, QWidget* backdrop)
    : QDialog(backdrop,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_state(state),
      m_layout(DesignChooserLayout()) {
    setObjectName("frmFile");
    setWindowTitle("Select folder to install Rolvenna");
    setFont(ArialFont(9));
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(grey);
    const PixelSize opening = ChooserOpeningSize();
    // The dialog is still hidden, so Qt holds the resize event back until the showing. Delivered
    // now, it would run ApplyLayout() on controls that do not exist yet.
    resize(opening.Width, opening.Height);
    // Smaller, the resize rules would cut the lists and the target text off.
    setMinimumSize(opening.Width, opening.Height);

    Label3 = new QLabel("Dri&ve:", this);
    Label3->setObjectName("Label3");
    drvDrive = new DropDownList(this);
    drvDrive->setObjectName("drvDrive");
    Label3->setBuddy(drvDrive);
    Label4 = new QLabel("&Folder:", this);
    Label4->setObjectName("Label4");
    dirDirectory = new QTreeView(this);
    dirDirectory->setObjectName("dirDirectory");
    Label4->setBuddy(dirDirectory);
    Label1 = new QLabel("Install to folder:", this);
    Label1->setObjectName("Label1");
    txtInstallFolder = new QLineEdit(this);
    txtInstallFolder->setObjectName("txtInstallFolder");
    cmdOK = new QPushButton("&Install", this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton("&Cancel", this);
    cmdCancel->setObjectName("cmdCancel");
    Picture2 = new QLabel(this);
    Picture2->setObjectName("Picture2");
    Picture2->setPixmap(DicePicture());

    picInstructions = new QWidget(this);
    picInstructions->setObjectName("picInstructions");
    // A plain child widget paints no background of its own; without this the blue would not show.
    picInstructions->setAutoFillBackground(true);
    QPalette blue = picInstructions->palette();
    blue.setColor(QPalette::Window, QColor(0, 0, 255));
    // The two labels inside inherit this palette, which makes their text white.
    blue.setColor(QPalette::WindowText, Qt::white);
    picInstructions->setPalette(blue);
    Label7 = new QLabel("Please choose a folder in which to install Rolvenna.", picInstructions);
    Label7->setObjectName("Label7");
    // A word joiner keeps "~/Rolvenna" on one line: a line may otherwise break after the slash.
    lblDefaultFolderEntered =
        new QLabel(QString("The default folder ~/") + QChar(0x2060) + DefaultFolderName +
                       " may already be entered below but you may choose another or enter "
                       "a new one if you like.",
                   picInstructions);
    lblDefaultFolderEntered->setObjectName("lblDefaultFolderEntered");
    for (QLabel* label : {Label7, lblDefaultFolderEntered}) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    Label7->setGeometry(8, 16, 145, 50);
    lblDefaultFolderEntered->setGeometry(8, 72, 145, 100);

    // The places: the home folder first, then the root and every other mounted volume.
    const QString home = QString::fromStdString(state.Home);
    QStringList places;
    if (!home.isEmpty())
        places << home;
    places << "/";
    // The check for duplicates keeps the root, itself a mounted volume, from being listed twice.
    // With the home "/home/player" and the volumes "/" and "/home" the list reads "/home/player",
    // "/", "/home".
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady() && !places.contains(volume.rootPath()))
            places << volume.rootPath();
    }
    // Filling an empty combo box selects its first entry. DriveChanged() is connected further
    // down, so it does not run for that.
    drvDrive->addItems(places);

    m_folders = new QFileSystemModel(this);
    m_folders->setFilter(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_folders->setRootPath("/");
    dirDirectory->setModel(m_folders);
    for (int column = 1; column < m_folders->columnCount(); ++column)
        dirDirectory->hideColumn(column);
    dirDirectory->header()->hide();

    // The folders of a folder come in from the file system after it is shown, and push the rows
    // below them down: the list keeps the folder it opened on in view until the player takes over.
    connect(m_folders, &QFileSystemModel::directoryLoaded, this, &frmFile::KeepFollowedFolderInView);
    connect(m_folders, &QAbstractItemModel::rowsInserted, this, &frmFile::KeepFollowedFolderInView);
    connect(m_folders, &QAbstractItemModel::layoutChanged, this, &frmFile::KeepFollowedFolderInView);
    connect(drvDrive, &QComboBox::currentIndexChanged, this, &frmFile::DriveChanged);
    // This has to follow setModel(), which gives the tree a new selection model; a connection to
    // the earlier one would stay silent.
    connect(dirDirectory->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &frmFile::FolderChanged);
    // A click on the folder that is already current changes nothing in the selection model. This
    // connection still brings its path back into the target text after the player typed something
    // else.
    connect(dirDirectory, &QTreeView::clicked, this, &frmFile::FolderChanged);
    connect(cmdOK, &QPushButton::clicked, this, &frmFile::OkClicked);
    connect(cmdCancel, &QPushButton::clicked, this, &frmFile::reject);
    txtInstallFolder->installEventFilter(this);
    // The search goes through all levels, so the tree's viewport is included, where mouse presses
    // and wheel turns arrive. The target text is found again here, but Qt keeps a filter once per
    // object, so it sees each event once.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);

    // Load.
    m_folderChooserLoading = true;
    ApplyLayout();
    ScaleFormForDpi(*this, state.TwipsPerPixelX, state.TwipsPerPixelY);
    // A stored size of 0 or less is passed over and the scaled size stands. done() stores both
    // values when the chooser closes.
    if (state.FolderChooserHeight > 0)
        resize(width(), state.FolderChooserHeight);
    if (state.FolderChooserWidth > 0)
        resize(state.FolderChooserWidth, height());
    txtInstallFolder->setText(QString::fromStdString(DefaultInstallFolder(state.Home)));
    // The folder list opens on the folder of the target text when it exists, else on the nearest
    // one above it, the home folder or the root.
    SetFolderListPath(
        QString::fromStdString(StartingFolder(txtInstallFolder->text().toStdString(), state.Home)));
    // This comes after the tree has its folder, since the place is worked out from it. With the
    // loading flag still set, the tree is not moved on to the top of that place.
    drvDrive->setCurrentIndex(DriveIndexOf(FolderListPath()));
    // The answer starts as cancelled, and only an accepted folder in OkClicked() turns it into 1.
    m_state.MsgAnswer = 2;
    const QWidget* over = backdrop ? backdrop->window() : nullptr;
    // Without a backdrop no position is set, and the placing is left to Qt and the window system.
    if (over) {
        const QScreen* screen = over->screen();
        const QRect rect =
            over->isMaximized() && screen ? screen->availableGeometry() : over->frameGeometry();
        const PixelPoint place = PlaceOnBackdrop({rect.x(), rect.y(), rect.width(), rect.height()}, width(),
                                                 height(), height(), 0, 0, false);
        move(place.X, place.Y);
    }
    m_folderChooserLoading = false;
}

QString frmFile::FolderListPath() const {
    return m_folders->filePath(dirDirectory->currentIndex());
}

void frmFile::SetFolderListPath(const QString& path) {
    // The path is stored first because ShowFollowedFolder() works from it. Outside loading, making
    // the folder current also runs FolderChanged(), and that is how a choice in the place list
    // reaches the target text.
    m_followedFolder = path;
    dirDirectory->setCurrentIndex(m_folders->index(path));
    ShowFollowedFolder();
}

void frmFile::ShowFollowedFolder() {
    // Cleared before the early return as well: left set, it would stop KeepFollowedFolderInView()
    // from ever queuing another scroll.
    m_scrollPending = false;
    // The index is looked up from the path on each call and not kept, because rows inserted in the
    // model can make a stored index invalid.
    const QModelIndex index = m_folders->index(m_followedFolder);
    if (m_followedFolder.isEmpty() || !index.isValid())
        return;
    // Its folders open below it, and it comes to the top of the list as far as the list scrolls.
    dirDirectory->expand(index);
    dirDirectory->scrollTo(index, QAbstractItemView::PositionAtTop);
}

void frmFile::KeepFollowedFolderInView() {
    // A burst of model signals, say one loaded folder and twenty row insertions, ends in a single
    // queued scroll, as the flag stays set until ShowFollowedFolder() runs.
    if (m_followedFolder.isEmpty() || m_scrollPending)
        return;
    // Once, after the model has finished what it is doing.
    m_scrollPending = true;
    QMetaObject::invokeMethod(this, &frmFile::ShowFollowedFolder, Qt::QueuedConnection);
}

int frmFile::DriveIndexOf(const QString& path) const {
    // The place that holds the path: the longest place its path starts with.
    int best = 0;
    int bestLength = -1;
    for (int i = 0; i < drvDrive->count(); ++i) {
        QString place = drvDrive->itemText(i);
        // The closing slash makes whole folder names match, so the place "/home" does not claim
        // "/homework".
        if (!place.endsWith('/'))
            place += '/';
        // For "/home/player/games" the places "/home/player", "/" and "/home" match with lengths
        // 13, 1 and 6, so the first wins. When no place matches, the result is 0, the first entry.
        if ((path + "/").startsWith(place) && place.size() > bestLength) {
            best = i;
            bestLength = static_cast<int>(place.size());
        }
    }
    return best;
}

void frmFile::DriveChanged(int index) {
    // A combo box reports -1 when it has no current entry.
    if (m_folderChooserLoading || index < 0)
        return;
    const QString place = drvDrive->itemText(index);
    const QFileInfo info(place);
    if (!info.isDir() || !info.isReadable() || !QDir(place).isReadable()) {
        // ShowMessageBox() builds the box from the state, so text, title and flags must be in
        // place before the call.
        m_state.LastErrorText = ReplacingErrorText({"Device unavailable", 68}, "Form File Drive Change");
        m_state.MsgText = DriveErrorText;
        m_state.MsgTitle = "Error";
        m_state.MsgFlags = MsgOk | MsgInformation;
        ShowMessageBox(m_state, this, true);
        // The tree has not moved, so the list goes back to the place that holds its folder. The
        // blocker keeps this reset from running DriveChanged() again.
        const QSignalBlocker blocker(drvDrive);
        drvDrive->setCurrentIndex(DriveIndexOf(FolderListPath()));
        return;
    }
    SetFolderListPath(place);
}

void frmFile::FolderChanged() {
    if (m_folderChooserLoading)
        return;
    // Whatever the player had typed is replaced by the path of the folder now current.
    txtInstallFolder->setText(FolderListPath());
}

void frmFile::OkClicked() {
    ShowHourglass();
    // When the focus comes here from another control, eventFilter() selects the whole text, so
    // after a refusal the player can type over it.
    txtInstallFolder->setFocus();
    m_enteredFolder = txtInstallFolder->text();
    const FolderAcceptance acceptance = AcceptInstallFolder(m_enteredFolder.toStdString(), m_state.Home);
    switch (acceptance.Result) {
        case FolderCheck::MissingName:
            m_state.MsgText = MissingFolderText;
            m_state.MsgTitle = "Missing folder name";
            m_state.MsgFlags = MsgOk | MsgStop;
            ShowMessageBox(m_state, this, true);
            break;
        case FolderCheck::FolderError:
            // This result must come with Error filled in, as it is dereferenced without a check.
            AppendErrorText(m_state.LastErrorText, *acceptance.Error, "cmdOK frmFile");
            m_state.MsgText = WithProblem(FolderErrorText, acceptance.Problem);
            m_state.MsgTitle = "Folder error";
            m_state.MsgFlags = MsgOk | MsgStop;
            ShowMessageBox(m_state, this, true);
            break;
        case FolderCheck::Accepted:
            // The answer is set after the check, over anything an earlier message box left there,
            // and the folder is stored before the dialog closes.
            m_state.MsgAnswer = 1;
            m_state.InstallFolder = acceptance.InstallFolder;
            done(QDialog::Accepted);
            // This path skips the RestoreCursor() below, because done() has already called it.
            return;
    }
    // Only the two refusals arrive here; the chooser stays open for another try.
    RestoreCursor();
}

// Both endings pass through here: OkClicked() calls it directly, and QDialog::reject() calls it
// with the rejected result.
void frmFile::done(int result) {
    // The chooser remembers where it was and how large, for its next opening in this run.
    m_state.FolderChooserLeft = x();
    m_state.FolderChooserTop = y();
    m_state.FolderChooserWidth = width();
    m_state.FolderChooserHeight = height();
    RestoreCursor();
    QDialog::done(result);
}

void frmFile::reject() {
    // The answer of a message box shown while the chooser was up (its OK answers 1) must not
    // read as an accepted folder.
    m_state.MsgAnswer = 2;
    QDialog::reject();
}

bool frmFile::eventFilter(QObject* watched, QEvent* event) {
    // The player's own moves in the folder list end the following of the folder it opened on.
    const auto* widget = qobject_cast<QWidget*>(watched);
    // Presses and wheel turns go to the tree's viewport, a child of it, hence the test for
    // descendants. With the path empty, folders that load later no longer scroll the list.
    if (widget && (widget == dirDirectory || dirDirectory->isAncestorOf(widget)) &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::Wheel ||
         event->type() == QEvent::KeyPress))
        m_followedFolder.clear();
    // The selection is queued because a mouse press that brings the focus is handled after this
    // event; it would place the cursor and drop a selection made now.
    if (watched == txtInstallFolder && event->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(txtInstallFolder, &QLineEdit::selectAll, Qt::QueuedConnection);
    if (event->type() == QEvent::KeyPress) {
        // The window sees every key first: Alt+D, Alt+V and Alt+N move the focus.
        const auto* key = static_cast<QKeyEvent*>(event);
        // Alt has to be the only modifier: with Shift or Ctrl held too, the key goes on to the
        // control as usual.
        if (key->modifiers() == Qt::AltModifier) {
            QWidget* target = key->key() == Qt::Key_D   ? static_cast<QWidget*>(dirDirectory)
                              : key->key() == Qt::Key_V ? static_cast<QWidget*>(drvDrive)
                              : key->key() == Qt::Key_N ? static_cast<QWidget*>(txtInstallFolder)
                                                        : nullptr;
            if (target) {
                QApplication::processEvents();
                target->setFocus();
                // The key ends here, so the control that had the focus does not act on it as well.
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmFile::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    // The dialog paints these frames on its own surface from the controls' present geometry, not
    // from m_layout.
    for (const QWidget* control : {static_cast<QWidget*>(txtInstallFolder), static_cast<QWidget*>(drvDrive),
                                   static_cast<QWidget*>(dirDirectory)}) {
        const QRect r = control->geometry();
        DrawFrameLines(painter, BevelBoxLines(false, 2, r.x(), r.width(), r.y(), r.height()));
    }
}

void frmFile::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Each new layout is worked out from the one before, so m_layout carries the result from
    // resize to resize and must be stored back.
    m_layout = ResizeChooser(m_layout, width(), height());
    ApplyLayout();
    // The frames belong to the dialog's own painting and have to be drawn again where the controls
    // now are.
    update();
}

// m_layout is the source of these places. The two labels in the blue panel are not part of it and
// keep the positions the constructor gave them inside the panel.
void frmFile::ApplyLayout() {
    Label3->setGeometry(ToQRect(m_layout.Label3));
    drvDrive->setGeometry(ToQRect(m_layout.drvDrive));
    Label4->setGeometry(ToQRect(m_layout.Label4));
    dirDirectory->setGeometry(ToQRect(m_layout.dirDirectory));
    Label1->setGeometry(ToQRect(m_layout.Label1));
    txtInstallFolder->setGeometry(ToQRect(m_layout.txtInstallFolder));
    cmdOK->setGeometry(ToQRect(m_layout.cmdOK));
    cmdCancel->setGeometry(ToQRect(m_layout.cmdCancel));
    Picture2->setGeometry(ToQRect(m_layout.Picture2));
    picInstructions->setGeometry(ToQRect(m_layout.picInstructions));
}

}  // namespace rv::installer
