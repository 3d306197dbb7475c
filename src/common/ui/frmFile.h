#pragma once

#include <QDialog>
#include <filesystem>
#include <string>

#include "game/help_topics.h"

class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace rv {

class Game;
class FilePickerActions;

// The file picker: the caption names the operation, and the picker performs it on the path the
// player chooses. Answers true when the operation was done, false when the picker was closed.
bool ShowFilePicker(Game& game, const FilePickerActions& actions, const std::string& caption,
                    const std::string& pattern, QWidget* parent);

class frmFile : public QDialog {
    Q_OBJECT
public:
    frmFile(Game& game, const FilePickerActions& actions, const std::string& caption,
            const std::string& pattern, QWidget* parent);

    // Shows the picker modally: true when its operation was done.
    bool Run();

    void SetFolder(const std::filesystem::path& folder);
    const std::filesystem::path& Folder() const { return m_folder; }
    int HelpId() const { return m_helpId; }

    QLabel* lblFolder;
    QListWidget* dirDirectory;
    QLabel* lblDrive;
    QComboBox* drvDrive;
    QLabel* lblFileName;
    QLineEdit* txtFileName;
    QListWidget* filFiles;
    QPushButton* cmdOK;
    QPushButton* cmdHelp;
    QPushButton* cmdCancel;
    QLabel* Picture2;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    void FillDrives();
    void FillFolders();
    void FillFiles();
    void DriveChosen(int index);
    void TypeAhead(const QString& text);
    void PressOK();
    void DeleteSelectedFile();
    // With no file chosen in the list, an arrow key, Home or End chooses one: true when it did.
    bool ChooseFirstFileByKey(const QKeyEvent& key);
    void RememberPlace();

    Game& m_game;
    const FilePickerActions& m_actions;
    std::string m_caption;
    std::string m_pattern;
    std::filesystem::path m_folder;
    int m_helpId = GameFilesHelpId;
    bool m_done = false;
};

}  // namespace rv
