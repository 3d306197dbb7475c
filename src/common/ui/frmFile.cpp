/*
 * Runs a modal dialog that lists folders, volumes and matching files, and carries out an operation
 * on the chosen path before it closes. m_folder is the state the lists hang on: SetFolder settles
 * it, refills both lists and points the drive box at its volume. Picking a file just writes its
 * name into the name box, and PressOK reads that box, so typed and clicked names take one route to
 * the operation. Accepting and rejecting both pass through done, which stores place, size, name
 * and folder for the constructor to read at the next opening.
 */
#include "common/ui/frmFile.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStorageInfo>

#include "commands/file_picker.h"
#include "common/ui/message_text.h"
#include "common/ui/window_helpers.h"
#include "common/ui/window_placement.h"
#include "game/game.h"
#include "game/last_error.h"
#include "game/message_box.h"
#include "kit/form_geometry.h"
#include "kit/ui/bevels.h"
#include "kit/ui/drop_down_list.h"
#include "kit/ui/fonts.h"
#include "kit/ui/message_box_pictures.h"
#include "kit/ui/normal_window_state.h"

namespace rv {
namespace {

// Outer size, frame included: the constructor takes FrameWidth and FrameHeight off again, because
// resize sets the inner size. At 15 twips to a pixel this is 489 by 255, so 483 by 230 inside.
constexpr int DesignWidth = 7335 / TwipsPerPixel;
constexpr int DesignHeight = 3825 / TwipsPerPixel;
constexpr int FrameWidth = 6;
constexpr int FrameHeight = 25;
constexpr int ButtonWidth = 1335 / TwipsPerPixel;
constexpr int ButtonHeight = 375 / TwipsPerPixel;
// A folder row's text is indented and holds just the last name, so the full path travels in this
// role.
constexpr int FolderRole = Qt::UserRole + 1;

QString PathText(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

}  // namespace

// The picker lives on the stack for one run and keeps references to game and actions, so both have
// to outlive this call.
bool ShowFilePicker(Game& game, const FilePickerActions& actions, const std::string& caption,
                    const std::string& pattern, QWidget* parent) {
    frmFile picker(game, actions, caption, pattern, parent);
    return picker.Run();
}

// The order at the end matters: the drives are filled before SetFolder, which looks for the
// folder's volume among them, and the name is set after SetFolder, because the text change runs
// TypeAhead over the filled file list.
frmFile::frmFile(Game& game, const FilePickerActions& actions, const std::string& caption,
                 const std::string& pattern, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_game(game),
      m_actions(actions),
      m_caption(caption),
      m_pattern(pattern),
      m_helpId(FilePickerHelpId(pattern)) {
    setObjectName("frmFile");
    KeepWindowStateNormal(*this);
    setWindowTitle(ToQString(caption));
    setFont(ArialFont(9));
    setSizeGripEnabled(true);

    dirDirectory = new QListWidget(this);
    dirDirectory->setObjectName("dirDirectory");
    dirDirectory->setGeometry(240 / 15, 360 / 15, 2415 / 15, 2385 / 15);
    lblFolder = new QLabel("&Folder:", this);
    lblFolder->setBuddy(dirDirectory);

    drvDrive = new DropDownList(this);
    drvDrive->setObjectName("drvDrive");
    drvDrive->setGeometry(240 / 15, 3240 / 15, 2415 / 15, 345 / 15);
    lblDrive = new QLabel("Dri&ve:", this);
    lblDrive->setBuddy(drvDrive);

    txtFileName = new QLineEdit(this);
    txtFileName->setObjectName("txtFileName");
    txtFileName->setGeometry(3000 / 15, 360 / 15, 2415 / 15, 360 / 15);
    // The box scrolls and takes a whole path, however long: a name cut to fit the box would be saved
    // or opened under another name than the one the player typed or pasted.
    lblFileName = new QLabel("File &Name:", this);
    lblFileName->setBuddy(txtFileName);

    filFiles = new QListWidget(this);
    filFiles->setObjectName("filFiles");
    filFiles->setGeometry(3000 / 15, 840 / 15, 2415 / 15, 2730 / 15);

    cmdOK = new QPushButton("&OK", this);
    cmdOK->setObjectName("cmdOK");
    cmdHelp = new QPushButton("&Help", this);
    cmdHelp->setObjectName("cmdHelp");
    cmdCancel = new QPushButton("&Close", this);
    cmdCancel->setObjectName("cmdCancel");
    // Enter presses the button that has the focus; with the focus in a box or a list, OK.
    for (QPushButton* button : {cmdOK, cmdHelp, cmdCancel})
        button->setAutoDefault(true);
    cmdOK->setDefault(true);
    Picture2 = new QLabel(this);
    Picture2->setObjectName("Picture2");
    Picture2->setPixmap(FixedMessagePicture());
    Picture2->resize(32, 32);

    // SetFolder clears the list and deletes the item with it, so the path is copied out of the
    // item first.
    connect(dirDirectory, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { SetFolder(item->data(FolderRole).toString().toStdString()); });
    // activated fires for the player's choice alone. SetFolder moves the drive box by code, and
    // with an index-changed signal that would come back into DriveChosen.
    connect(drvDrive, &QComboBox::activated, this, &frmFile::DriveChosen);
    // Clicking a file that is already selected changes no selection, so this puts its name back
    // after the player has edited the box.
    connect(filFiles, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { txtFileName->setText(item->text()); });
    // A file chosen with the arrow keys is named too, so Enter opens the file the list shows chosen.
    connect(filFiles, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> chosen = filFiles->selectedItems();
        // An empty selection leaves the name box alone, so typed text is not wiped.
        if (!chosen.isEmpty())
            txtFileName->setText(chosen.first()->text());
    });
    connect(filFiles, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // The name goes in before PressOK, which works from the box and may refill the list,
        // deleting this item.
        txtFileName->setText(item->text());
        PressOK();
    });
    connect(txtFileName, &QLineEdit::textChanged, this, &frmFile::TypeAhead);
    connect(cmdOK, &QPushButton::clicked, this, &frmFile::PressOK);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this, [this] {
        m_game.Ports.Help.ShowTopic(m_helpId);
        txtFileName->setFocus();
    });
    // Alt+D also reaches the folder list, once pending window events have run (the labels' own
    // mnemonics give Alt+F, Alt+V and Alt+N; a second shortcut on those keys would make them
    // ambiguous).
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_D), this), &QShortcut::activated, this, [this] {
        m_game.Ports.Events.ProcessPendingEvents();
        dirDirectory->setFocus(Qt::ShortcutFocusReason);
    });
    // F1 anywhere in the picker opens the same topic as its Help button.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, cmdHelp,
            &QPushButton::click);
    filFiles->installEventFilter(this);
    dirDirectory->installEventFilter(this);
    txtFileName->installEventFilter(this);

    // Opening: its designed size, or the size and place the player last gave it.
    ScaleFormForDpi(*this);
    setMinimumSize(320, 200);
    FilePickerState& place = m_game.State.FilePicker;
    // A stored size of zero or less means none was kept, and the designed size stands in. The
    // stored values are outer sizes in twips, the reverse of the sum in RememberPlace, so closing
    // and reopening does not make the picker grow or shrink.
    const int width =
        place.FilePickerWidth > 0 ? static_cast<int>(place.FilePickerWidth / TwipsPerPixel) : DesignWidth;
    const int height =
        place.FilePickerHeight > 0 ? static_cast<int>(place.FilePickerHeight / TwipsPerPixel) : DesignHeight;
    resize(std::max(width - FrameWidth, 320), std::max(height - FrameHeight, 200));
    KeepFormOnScreen(*this, place.FilePickerLeft, place.FilePickerTop);

    // With no folder kept in the session the picker starts in the program's folder.
    std::filesystem::path folder = m_game.Session.FilePicker.FilePickerFolder;
    if (folder.empty())
        folder = m_game.Paths.ProgramFolder;
    FillDrives();
    SetFolder(folder);
    txtFileName->setText(ToQString(m_game.Session.FilePicker.FilePickerFileName));
}

bool frmFile::Run() {
    // Override cursors form a stack, so one restore would just uncover the next. The loop drops
    // them all, leaving the normal pointer for the picker.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    txtFileName->setFocus();
    txtFileName->selectAll();
    // Cleared so that a second run does not report the success of an earlier one. PressOK sets it
    // when the operation is done.
    m_done = false;
    exec();
    return m_done;
}

void frmFile::FillDrives() {
    drvDrive->clear();
    // The root always comes first, so entry 0 exists for SetFolder to fall back on. It is skipped
    // in the loop below to keep it from being listed twice.
    drvDrive->addItem("/", "/");
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady() || volume.rootPath() == "/")
            continue;
        if (!QDir(volume.rootPath()).isReadable())
            continue;
        drvDrive->addItem(volume.rootPath(), volume.rootPath());
    }
}

// Opens a folder and brings both lists and the drive box in line with it. A folder that cannot be
// resolved, or is not a folder, is replaced by the process's current folder.
void frmFile::SetFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::path canonical = std::filesystem::weakly_canonical(folder, error);
    // weakly_canonical accepts a path whose last parts do not exist, so success there does not yet
    // prove that the folder is present.
    if (error || !std::filesystem::is_directory(canonical, error))
        canonical = std::filesystem::current_path();
    m_folder = canonical;
    FillFolders();
    FillFiles();
    // The drive list shows the volume that holds the folder.
    int best = 0;
    qsizetype bestLength = 0;
    const QString folderText = PathText(m_folder);
    for (int i = 0; i < drvDrive->count(); ++i) {
        const QString root = drvDrive->itemData(i).toString();
        // The longest matching root wins. For /media/disk/songs the root "/" matches with length
        // 1, then /media/disk with length 11 replaces it, whatever order the volumes come in.
        if (folderText.startsWith(root) && root.size() > bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    drvDrive->setCurrentIndex(best);
}

// For /var/games the rows are "/", "var" and "games" with 0, 2 and 4 blanks before them, and the
// subfolders of games follow with 6.
void frmFile::FillFolders() {
    dirDirectory->clear();
    // The folder's ancestors from the root down, then its subfolders, each indented one step further.
    std::vector<std::filesystem::path> chain;
    for (std::filesystem::path p = m_folder; !p.empty(); p = p.parent_path()) {
        chain.insert(chain.begin(), p);
        // The root is its own parent, so the path never becomes empty and the loop would not end
        // without this test.
        if (p == p.parent_path())
            break;
    }
    int depth = 0;
    for (const std::filesystem::path& ancestor : chain) {
        // A root has an empty filename, so it is shown by its whole path.
        const QString name =
            ancestor == ancestor.root_path() ? PathText(ancestor) : PathText(ancestor.filename());
        auto* item = new QListWidgetItem(QString(depth * 2, ' ') + name, dirDirectory);
        item->setData(FolderRole, PathText(ancestor));
        item->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
        ++depth;
    }
    // Done before the subfolders are added, while the last row is still the open folder itself.
    dirDirectory->setCurrentRow(dirDirectory->count() - 1);
    QDir dir(PathText(m_folder));
    const QStringList subfolders =
        dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable, QDir::Name | QDir::IgnoreCase);
    for (const QString& sub : subfolders) {
        auto* item = new QListWidgetItem(QString(depth * 2, ' ') + sub, dirDirectory);
        item->setData(FolderRole, PathText(m_folder / sub.toStdString()));
        item->setIcon(style()->standardIcon(QStyle::SP_DirClosedIcon));
    }
}

// The pattern is a list of wildcards separated by semicolons; empty parts are dropped, so a
// trailing semicolon adds no filter. The list is read afresh from disk at each call, and refilling
// it discards the selection.
void frmFile::FillFiles() {
    filFiles->clear();
    QDir dir(PathText(m_folder));
    dir.setNameFilters(QString::fromStdString(m_pattern).split(';', Qt::SkipEmptyParts));
    // Patterns match without regard to case, as the formats' own names do.
    dir.setFilter(QDir::Files | QDir::Readable);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    filFiles->addItems(dir.entryList());
}

void frmFile::DriveChosen(int index) {
    const QString root = drvDrive->itemData(index).toString();
    // The volume was readable when the list was filled, but it may have gone since.
    if (!QDir(root).isReadable()) {
        RecordTrappedError(m_game.Session.Errors, TrappedError(ErrorCode::PathNotFound, root.toStdString()),
                           "Form File Drive Change");
        ShowMessageBox(m_game, {.Text = "Drive Error.", .Title = "Error", .Flags = MsgOk});
        // The box already shows the failed drive; reopening the current folder turns it back to
        // the right volume. SetFolder reads its argument before it assigns m_folder, so passing
        // m_folder itself works.
        SetFolder(m_folder);
        return;
    }
    SetFolder(root.toStdString());
}

// Scrolls the file list to the name being typed. It selects nothing, because a new selection would
// write its file name into the box and overwrite the typing. It also runs when a click or a
// restored name sets the text.
void frmFile::TypeAhead(const QString& text) {
    if (filFiles->count() == 0)
        return;
    if (text.isEmpty()) {
        filFiles->scrollToTop();
        return;
    }
    // Copied in row order, so the index of the match is also its row.
    std::vector<std::string> files;
    files.reserve(static_cast<size_t>(filFiles->count()));
    for (int i = 0; i < filFiles->count(); ++i)
        files.push_back(filFiles->item(i)->text().toStdString());
    const std::optional<size_t> match = TypeAheadMatch(files, text.toStdString());
    if (!match)
        return;
    QListWidgetItem* item = filFiles->item(static_cast<int>(*match));
    // A row that is already wholly in view stays where it is, so the list does not jump at each
    // letter.
    if (!filFiles->viewport()->rect().contains(filFiles->visualItemRect(item)))
        filFiles->scrollToItem(item, QAbstractItemView::PositionAtTop);
}

// Resolves the name box against the current folder and pattern, then runs the operation. Unless
// the outcome is Done, the picker stays open for another try.
void frmFile::PressOK() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    txtFileName->setFocus();
    const std::optional<std::filesystem::path> path =
        ResolvePickedPath(txtFileName->text().toStdString(), m_folder, m_pattern);
    // Restored before any message box opens, or the wait cursor would hang over it.
    QApplication::restoreOverrideCursor();
    if (!path) {
        ShowMessageBox(
            m_game,
            {.Text = "Please enter a file name.", .Title = "Missing Filename", .Flags = MsgOk | MsgStop});
        return;
    }
    if (PerformFilePickerOperation(m_game, m_actions, m_caption, *path) == PickerOutcome::Done) {
        m_done = true;
        accept();
        return;
    }
    // The operation may have changed the folder's files even though it did not finish, so the list
    // is read again.
    FillFiles();
}

void frmFile::DeleteSelectedFile() {
    QListWidgetItem* item = filFiles->currentItem();
    if (item == nullptr)
        return;
    if (DeletePickedFile(m_game, m_actions, m_folder / item->text().toStdString())) {
        // The name box may still hold the deleted file's name, and OK would act on it. When
        // DeletePickedFile answers false, both the box and the list are left as they are.
        txtFileName->clear();
        FillFiles();
    }
}

// Returning true swallows the key before the list sees it. Keys not handled here and the focus
// event itself go on to their widget.
bool frmFile::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (watched == filFiles && key->key() == Qt::Key_Delete) {
            DeleteSelectedFile();
            return true;
        }
        if (watched == filFiles && ChooseFirstFileByKey(*key))
            return true;
        // Enter on a folder opens it, and only that: the list would pass the key on to OK.
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (watched == dirDirectory && enter) {
            // The key is swallowed even when no row is current, so Enter in this list never
            // reaches OK.
            if (QListWidgetItem* item = dirDirectory->currentItem())
                SetFolder(item->data(FolderRole).toString().toStdString());
            return true;
        }
    }
    if (event->type() == QEvent::FocusIn && watched == txtFileName)
        QMetaObject::invokeMethod(txtFileName, &QLineEdit::selectAll, Qt::QueuedConnection);
    return QDialog::eventFilter(watched, event);
}

bool frmFile::ChooseFirstFileByKey(const QKeyEvent& key) {
    // The list takes the focus with a current row but nothing chosen: the first arrow key chooses
    // the file the list stands on (the first, after Tab), not the file after it.
    if (filFiles->count() == 0 || !filFiles->selectedItems().isEmpty() ||
        (key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    int row = -1;
    if (key.key() == Qt::Key_Down || key.key() == Qt::Key_Up)
        row = std::max(filFiles->currentRow(), 0);
    else if (key.key() == Qt::Key_Home)
        row = 0;
    else if (key.key() == Qt::Key_End)
        row = filFiles->count() - 1;
    if (row < 0)
        return false;
    // The selection change this causes also puts the file's name into the name box.
    filFiles->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    return true;
}

void frmFile::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int innerWidth = width();
    const int innerHeight = height();
    if (innerWidth > 290) {
        // The two lists share what the button column and gaps leave over. With an inner width of
        // 483 and buttons 89 wide, each gets (483 - 89 - 60) / 2 = 167, and the buttons start at
        // 483 - 89 - 15 = 379.
        const int listWidth = static_cast<int>((innerWidth - ButtonWidth - 60) * 0.5);
        const int filesLeft = dirDirectory->x() + listWidth + 15;
        for (QWidget* w : std::initializer_list<QWidget*>{dirDirectory, lblFolder, drvDrive, lblDrive})
            w->resize(listWidth, w->height());
        filFiles->setGeometry(filesLeft, filFiles->y(), listWidth, filFiles->height());
        txtFileName->setGeometry(filesLeft, txtFileName->y(), listWidth, txtFileName->height());
        lblFileName->setGeometry(filesLeft, lblFileName->y(), listWidth, lblFileName->height());
        const int buttonsLeft = innerWidth - ButtonWidth - 15;
        cmdOK->setGeometry(buttonsLeft, 360 / 15, ButtonWidth, ButtonHeight);
        cmdHelp->setGeometry(buttonsLeft, 840 / 15, ButtonWidth, ButtonHeight);
        cmdCancel->setGeometry(buttonsLeft, 1320 / 15, ButtonWidth, ButtonHeight);
        Picture2->move(buttonsLeft + 32, 2280 / 15);
    }
    if (innerHeight > 190) {
        // From here each step reads the one before: the file list takes its height, the drive box
        // lines up with its bottom edge, the label sits above the drive box, and the folder list
        // fills what remains. bottom() is the last pixel row inside, hence the + 1.
        filFiles->resize(filFiles->width(), innerHeight - 70);
        drvDrive->move(drvDrive->x(), filFiles->geometry().bottom() + 1 - drvDrive->height());
        lblDrive->setGeometry(drvDrive->x(), drvDrive->y() - 17, lblDrive->width(), 16);
        dirDirectory->resize(dirDirectory->width(), lblDrive->y() - 10 - dirDirectory->y());
    }
    // These labels come last because they follow boxes moved above: 17 up and 16 high leaves one
    // pixel between.
    lblFolder->setGeometry(dirDirectory->x(), dirDirectory->y() - 17, lblFolder->width(), 16);
    lblFileName->setGeometry(txtFileName->x(), txtFileName->y() - 17, txtFileName->width(), 16);
}

void frmFile::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    // The bevels are painted on the dialog around its child widgets. DrawBevelBox is handed x,
    // width, y, height, not the usual x, y, width, height.
    for (const QWidget* w :
         std::initializer_list<const QWidget*>{filFiles, txtFileName, drvDrive, dirDirectory})
        DrawBevelBox(painter, false, 2, w->x(), w->width(), w->y(), w->height());
}

// Place and size go into the game's State, name and folder into its Session. This happens on
// closing without a choice as well.
void frmFile::RememberPlace() {
    FilePickerState& place = m_game.State.FilePicker;
    RememberFormPlace(*this, place.FilePickerLeft, place.FilePickerTop);
    // The size is kept as the designed outer size, whatever frame the desktop draws.
    place.FilePickerHeight = static_cast<float>((height() + FrameHeight) * TwipsPerPixel);
    place.FilePickerWidth = static_cast<float>((width() + FrameWidth) * TwipsPerPixel);
    m_game.Session.FilePicker.FilePickerFileName = txtFileName->text().toStdString();
    m_game.Session.FilePicker.FilePickerFolder = m_folder;
}

void frmFile::done(int result) {
    // Taken first, while the picker is still on screen, because QDialog::done hides it.
    RememberPlace();
    QDialog::done(result);
}

}  // namespace rv
