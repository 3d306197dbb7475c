#pragma once

#include <QDialog>

#include "installer/form_geometry.h"
#include "installer/installer_state.h"

class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;

namespace rv::installer {

// The folder chooser: a list of places (the home folder, the root and the mounted volumes) in place
// of drives, the folders of the chosen place, and the target text. "&Install" checks the target,
// creates its last level when it is missing and accepts it (MsgAnswer 1, InstallFolder); "&Cancel"
// and any other close answer 2.
class frmFile : public QDialog {
    Q_OBJECT
public:
    frmFile(InstallerState& state, QWidget* backdrop);

    QLabel* Label3;
    QComboBox* drvDrive;
    QLabel* Label4;
    QTreeView* dirDirectory;
    QLabel* Label1;
    QLineEdit* txtInstallFolder;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    QLabel* Picture2;
    QWidget* picInstructions;
    QLabel* Label7;
    QLabel* lblDefaultFolderEntered;

    // The folder the folder list shows.
    QString FolderListPath() const;

public slots:
    void done(int result) override;
    // Escape and the window's close box are "&Cancel": whatever box was answered before, the
    // chooser comes back with MsgAnswer 2.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Makes the path the folder list's folder, and keeps it in view while its folders load.
    void SetFolderListPath(const QString& path);
    void ShowFollowedFolder();
    void KeepFollowedFolderInView();
    void DriveChanged(int index);
    void FolderChanged();
    void OkClicked();
    void ApplyLayout();
    int DriveIndexOf(const QString& path) const;

    InstallerState& m_state;
    QFileSystemModel* m_folders;
    ChooserLayout m_layout;
    bool m_folderChooserLoading = true;
    QString m_enteredFolder;
    // The folder the list opened on or the drive list chose; empty once the player moves in the list.
    QString m_followedFolder;
    bool m_scrollPending = false;
};

}  // namespace rv::installer
