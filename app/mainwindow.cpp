// Construction (the start-up, in its fixed order) and shutdown.
#include "mainwindow.h"

#include "restorejournal.h"
#include "tavsettings.h"
#include "tavview.h"

#include "localfilesystemmodel.h"
#include "mountwatcher.h"
#include "productinfo.h"
#include "tavcryptothread.h"
#include "tavexception.h"
#include "tavexpireddate.h"
#include "tavfilesystem.h"
#include "tavfilesystemmodel.h"
#include "tavfilesystemtreemodel.h"
#include "tavfilewatcher.h"
#include "tavlistview.h"
#include "tavlogging.h"
#include "tavprogressdialog.h"
#include "tavstickmanager.h"
#include "tavtreeview.h"
#include "tavvault.h"
#include "translation.h"
#include "localdirtreeview.h"
#include "fileutils.h"
#include "mainwindowform.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>
#include <QToolBar>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initMainWindowResources()
{
    Q_INIT_RESOURCE(mainwindow);
    Q_INIT_RESOURCE(dialogs);
    Q_INIT_RESOURCE(core);
}

// These four statics are references bound to objects that live elsewhere (MasterKey, AppState), so
// a write through MainWindow::key or MainWindow::tempPath changes the library's own value and no
// copy can drift from it.
TAVKey &MainWindow::key = MasterKey::key;
QString &MainWindow::tempPath = AppState::tempPath;
QString &MainWindow::mountPoint = AppState::mountPoint;
QString &MainWindow::curLanguage = AppState::curLanguage;
TAVCipher MainWindow::vaultCipher = TAVCiphers::platform_preferred_cipher();
QString MainWindow::workingDeviceID;
QString MainWindow::backupPath;
// 0 picks the application data folder and any other value picks the documents folder when
// backupPath is built in the constructor.
int MainWindow::backupLocation = 0;
int MainWindow::numberOfBackups = 0;
bool MainWindow::retentionBackup = false;
int MainWindow::mountType = 0;
QString MainWindow::updateLink;
QString MainWindow::updateVer;
QString MainWindow::updateReleaseNote;
QString MainWindow::pID;
QString MainWindow::vID;
QString MainWindow::programPath;
QString MainWindow::mountTablePath;
const DriveLocator *MainWindow::usbDrives = nullptr;
QStringList MainWindow::arguments;
QString MainWindow::logFolder;

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui_MainWindowClass)
{
    // Registered before setupUi and before the style sheets below, which name resource paths such
    // as :/res/top_bar.png.
    initMainWindowResources();
    unlocked = false;
    doNotShowHowTo = false;

    // The column actions exist before the form, so that its by-name binding
    // reaches their slots.
    setupColumnActions();
    ui->setupUi(this);
    setWindowTitle(ProductInfo::title());
    // Emptied here and set again by setTempPath further down, once the working drive and the
    // first-run question are settled.
    tempPath.clear();

    // Each view gets a back pointer to this window, the same for the vault views and the local
    // views.
    ui->treeView->mainWindow = this;
    ui->listView->mainWindow = this;
    ui->dirView->mainWindow = this;
    ui->fsListView->mainWindow = this;
    ui->fsTreeView->mainWindow = this;
    ui->fsDirView->mainWindow = this;

    history.clear();
    historyIndex = 0;
    failedLogins = 0;
    fileWatcher = new TAVFileWatcher();
    translation = new Translation(this);

    // setArguments lets tests supply a command line; an empty list falls back to the real one, and
    // the same list feeds the log, language, -r and -update checks.
    const QStringList args = arguments.isEmpty() ? QCoreApplication::arguments() : arguments;
    // Log and language switches are applied before setupViews and before the working drive is
    // looked up, so the start-up messages that follow already go to the chosen log.
    applyLogSwitches(args);
    applyLanguageSwitch(args);

    setupViews();

    // The working drive: the stick holding the program, else the stand-in.
    // Without one there is no place for the settings: nothing is ever put
    // relative to the working folder.
    if (!findWorkingDrive())
        return;
    // mountPoint ends with "/", so a mount point of "/media/usb/" puts the settings folder and the
    // default vault folder directly at the drive root, and config.dat inside the settings folder.
    settingsDir = mountPoint + QStringLiteral("KolvaneVave Settings");
    settingsFileName = settingsDir + QStringLiteral("/config.dat");
    defaultVaultDir = mountPoint + QStringLiteral("KolvaneVave Vault");
    // A settings folder planted as a link would take the settings and the
    // vault list, every vault's key in it, wherever it points.
    if (QFileInfo(settingsDir).isSymLink()) {
        LOG_ERROR << "the settings folder is a link:" << settingsDir;
        showMessage(QMessageBox::Critical, ProductInfo::title(),
                    tr("The folder %1 on the drive is a link to another place. The program keeps nothing through "
                       "it: remove the link and start the program again.")
                        .arg(QDir::toNativeSeparators(settingsDir)),
                    {QCoreApplication::translate("MainWindowClass", "OK")});
        // The constructor returns with most members still null; the caller learns of the end
        // through quitRequested() and exitCode(), here 1.
        requestQuit(1);
        return;
    }

    // The match is on a whole argument without regard to case, so "-R" counts but "-reset" does
    // not; the removal is asked for before readSettings, so the settings are read after it.
    if (args.contains(QStringLiteral("-r"), Qt::CaseInsensitive)) {
        LOG_INFO << "Option -r detected, removing config file" << settingsFileName;
        FileUtils::remove(settingsDir, false);
    }
    if (args.contains(QStringLiteral("-update"), Qt::CaseInsensitive))
        LOG_INFO << "Option -update detected; nothing to do at start";

    readSettings();
    autoCheckUpdate();
    // Derived only after readSettings, because backupLocation may come from the settings: 0 gives
    // "<data location>/Backup", anything else "<documents>/KolvaneVave/Backup".
    backupPath = backupLocation == 0
        ? QStandardPaths::writableLocation(QStandardPaths::DataLocation) + QStringLiteral("/Backup")
        : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
            + QStringLiteral("/KolvaneVave/Backup");
    applyLanguage();
    retranslateColumnActions();

    // Damaged settings on a drive whose vault list is there: a drive in use.
    // The defaults (told by readSettings) are written at once, the list is
    // kept, and the login page shows; only a drive without settings is new.
    const bool settingsDamaged = !TAVSettings::getInstance()->keptDamagedFile().isEmpty();
    // Traced: config.dat present gives true; config.dat absent with a damaged copy kept and
    // filesystem.dat a file gives true, and the defaults are written; config.dat absent and
    // nothing damaged gives false, so firstRun.
    const bool driveInUse = QFile::exists(settingsFileName)
        || (settingsDamaged && QFileInfo(settingsDir + QStringLiteral("/filesystem.dat")).isFile());
    if (driveInUse && !QFile::exists(settingsFileName))
        writeSettings();
    if (!driveInUse) {
        // firstRun may give up or fail and set quitAtStart; the constructor then stops before any
        // timer or worker thread is made.
        firstRun();
        if (quitAtStart)
            return;
    }

    setTempPath();
    if (!AppState::keptCopies.isEmpty())
        tellKeptCopies(AppState::keptCopies);

    // Single-shot: it fires once per idle period, and startTimeOut at the end of the constructor
    // is what starts it; the interval is chosen below by the page shown.
    inactivityTimer = new QTimer(this);
    inactivityTimer->setSingleShot(true);
    connect(inactivityTimer, &QTimer::timeout, this, &MainWindow::timeout_timer);

    // Page 0 is the login page (showMainPage switches to 1); a TAVException here is only shown as
    // a warning, and start-up goes on.
    if (ui->centralStackedWidget->currentIndex() == 0 && (driveInUse || QFile::exists(settingsFileName))) {
        try {
            TAVFileSystem::getInstance()->removeAll();
            LOG_DEBUG << "File" << settingsFileName << "read succesfull";
        } catch (const TAVException &e) {
            LOG_ERROR << "Exception:" << e.what();
            showMessage(QMessageBox::Warning, windowTitle(), TAVException::textOf(e),
                        {QCoreApplication::translate("MainWindowClass", "OK")});
        }
    }

    cryptoThread = new TAVCryptoThread();
    connect(cryptoThread, &TAVCryptoThread::progress, this, &MainWindow::crypto_progress);
    connect(cryptoThread, &TAVCryptoThread::TAVCryptToError, this, &MainWindow::crypto_Message);
    connect(cryptoThread, &TAVCryptoThread::TAVFileAccessDeny, this,
            &MainWindow::crypto_AccessDeny_Message);

    progressDialog = new TAVProgressDialog(this);
    // Queued: the notice comes after the load that found it, not inside it.
    connect(RestoreJournal::notices(), &RestoreJournal::recovered, this, &MainWindow::restoreRecovered,
            Qt::QueuedConnection);
    connect(progressDialog, &TAVProgressDialog::canceled, this, &MainWindow::progress_canceled);

    // These follow unlocked, false at this point, so view modes and search stay off until
    // showMainPage enables them.
    ui->actionDetails->setEnabled(unlocked);
    ui->actionList->setEnabled(unlocked);
    ui->actionThumbnail->setEnabled(unlocked);
    ui->qSearchLed->setEnabled(unlocked);
    ui->actionDeleteItem->setEnabled(false);
    busy = false;

    // Only raised, never lowered: a pool of 8 becomes 16 and one of 32 stays 32.
    if (QThreadPool::globalInstance()->maxThreadCount() < 16)
        QThreadPool::globalInstance()->setMaxThreadCount(16);

    QHeaderView *header = ui->treeView->header();
    // Header sections map to the switches as 0 Name, 1 Type, 2 Date Modified, 3 Date Created, 4
    // Size; setupViews hid 1 and 3, so Type and Date Created start unchecked.
    actionShowName->setChecked(!header->isSectionHidden(0));
    actionShowType->setChecked(!header->isSectionHidden(1));
    actionShowOriginalSize->setChecked(!header->isSectionHidden(4));
    actionShowDateCreated->setChecked(!header->isSectionHidden(3));
    actionShowDateModified->setChecked(!header->isSectionHidden(2));
    setWindowTitle(ProductInfo::title());

    connect(ui->qSearchLed, &QLineEdit::textChanged, this, &MainWindow::qSearchLed_textChanged);
    expiredDate = new TAVExpiredDate(this);
    connect(expiredDate, &TAVExpiredDate::expired, this,
            &MainWindow::actionPasswordExpired_triggered);

    if (ui->centralStackedWidget->currentIndex() == 0) {
        // 300000 ms is five minutes on the login page; showMainPage later replaces it with
        // minuteOfTimeOut minutes.
        inactivityTimer->setInterval(300000);
        updateView(TAVFileSystem::getInstance());
        ui->ledPassword->setFocus(Qt::OtherFocusReason);
    } else {
        // A first run that ended with the main page already shown leaves the stacked widget off
        // page 0, and the main page is set up here in place of the login page.
        showMainPage();
    }

    drivePollTimer = new QTimer(this);
    drivePollTimer->setSingleShot(false);
    // Repeats every 5000 ms for the life of the window; each tick calls MountUnmountUSB, which
    // acts on what the mount watcher has noted.
    drivePollTimer->setInterval(5000);
    connect(drivePollTimer, &QTimer::timeout, this, &MainWindow::MountUnmountUSB);
    drivePollTimer->start();

    setAcceptDrops(false);
    // Volumes mounted and unmounted: noted by the watcher as they happen,
    // acted on by the drive poll.
    mountWatcher = new MountWatcher(
        mountTablePath.isEmpty() ? MountTable::defaultPath() : mountTablePath, this);

    // Added to the window itself so that their shortcuts work while no menu holding them is open.
    addAction(ui->actionDeleteItem);
    addAction(ui->actionRenameItem);
    // Starts disabled, with the password field still empty.
    ui->btnLogin->setEnabled(false);

    ui->main_ToolBar->setStyleSheet(
        QStringLiteral("QToolBar{ background-image: url(:/res/top_bar.png); border: none; }"));
    // Added to the form's sheet, which holds the header and status-bar pictures.
    setStyleSheet(styleSheet() + QLatin1Char(' ')
                  + QStringLiteral("QToolButton {background-color: transparent; color:white; font: bold;}"));

    connect(ui->passwordHint, &QPushButton::clicked, this, &MainWindow::showPasswordHint);
    // The hint button shows only when the settings gave a hint text.
    ui->passwordHint->setVisible(!passwordHintText.isEmpty());

    connect(ui->treeView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MainWindow::tavSelectionChanged);
    connect(ui->listView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MainWindow::tavSelectionChanged);
    // Qt::UniqueConnection keeps a second connection of the same view and slot from being made, so
    // updateSyncActions runs once per selection change.
    for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(ui->treeView),
                                    static_cast<QAbstractItemView *>(ui->listView)})
        connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &MainWindow::updateSyncActions, Qt::UniqueConnection);

    // Starts the inactivity timer with whichever interval the page above chose.
    startTimeOut();
}

void MainWindow::setupColumnActions()
{
    // The object name must equal the slot suffix ("actionShowName" for
    // on_actionShowName_triggered) and the parent must be this window, or setupUi's by-name
    // connection misses the action.
    auto make = [this](const char *name) {
        auto *action = new QAction(this);
        action->setObjectName(QString::fromLatin1(name));
        action->setCheckable(true);
        return action;
    };
    actionShowName = make("actionShowName");
    actionShowType = make("actionShowType");
    actionShowOriginalSize = make("actionShowOriginalSize");
    actionShowDateCreated = make("actionShowDateCreated");
    actionShowDateModified = make("actionShowDateModified");
    retranslateColumnActions();
}

// The column switches are made before the language is settled, so their
// texts are set again whenever the form's are.
void MainWindow::retranslateColumnActions()
{
    actionShowName->setText(Ui_MainWindowClass::tr("Name"));
    actionShowType->setText(Ui_MainWindowClass::tr("Type"));
    actionShowOriginalSize->setText(Ui_MainWindowClass::tr("Size"));
    actionShowDateCreated->setText(Ui_MainWindowClass::tr("Date Created"));
    actionShowDateModified->setText(Ui_MainWindowClass::tr("Date"));
}

void MainWindow::setupViews()
{
    // Local folder tree.
    localDirModel = new QFileSystemModel(ui->fsDirView);
    localDirModel->setObjectName(QStringLiteral("localDirModel"));
    // Folders and drive roots only, without symlinked folders or the "." and ".." entries.
    localDirModel->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    localDirModel->setRootPath(QStringLiteral("/"));
    ui->fsDirView->setModel(localDirModel);
    ui->fsDirView->setSortingEnabled(true);
    // QFileSystemModel's columns 1 to 3 are size, type and date modified; hiding them leaves only
    // the name column of the folder tree.
    ui->fsDirView->setColumnHidden(1, true);
    ui->fsDirView->setColumnHidden(2, true);
    ui->fsDirView->setColumnHidden(3, true);
    ui->fsDirView->header()->setStretchLastSection(true);
    ui->fsDirView->expand(localDirModel->index(0, 0, QModelIndex()));
    ui->fsDirView->setRootIsDecorated(true);
    ui->fsDirView->setRootIndex(localDirModel->index(QStringLiteral("/")));
    localDirModel->sort(0, Qt::AscendingOrder);

    // Vault folder tree.
    TAVFileSystemTreeModel *treeModel = TAVFileSystemTreeModel::getInstance(this);
    // The tree model is told its view before the view is given the model.
    treeModel->setTreeView(ui->dirView);
    ui->dirView->setModel(treeModel);
    ui->dirView->setItemsExpandable(true);
    ui->dirView->setRootIsDecorated(true);
    ui->dirView->setAlternatingRowColors(false);
    ui->dirView->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->dirView->setSelectionBehavior(QAbstractItemView::SelectItems);
    ui->dirView->header()->setStretchLastSection(true);
    ui->dirView->setSortingEnabled(false);
    // Right-clicks raise customContextMenuRequested with the position instead of a default menu,
    // and the slot builds the menu.
    ui->dirView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->dirView, &QWidget::customContextMenuRequested, this,
            &MainWindow::showDirViewContextMenu);

    // Contents views of the vaults.
    tavModel = TAVFileSystemModel::getInstance(this);
    tavModel->setObjectName(QStringLiteral("TAVFileSystemModel"));
    // Both views share one model, so sorting and contents are the same in each while each keeps
    // its own selection model, which is why both selection models are connected in the
    // constructor.
    ui->treeView->setModel(tavModel);
    ui->listView->setModel(tavModel);
    // Type and Date Created start hidden; the constructor reads this state back into the column
    // switches.
    ui->treeView->setColumnHidden(1, true);
    ui->treeView->setColumnHidden(3, true);
    QHeaderView *header = ui->treeView->header();
    // Widths are in pixels: 250 for the name, 140 for each date, 70 for the narrow columns.
    header->resizeSection(0, 250);
    header->resizeSection(2, 140);
    header->resizeSection(3, 140);
    header->resizeSection(4, 70);
    header->resizeSection(5, 70);
    ui->treeView->sortByColumn(0, Qt::AscendingOrder);
    ui->treeView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->treeView, &QWidget::customContextMenuRequested, this, &MainWindow::showContextMenu);
    header->setSectionsClickable(true);
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header, &QWidget::customContextMenuRequested, this, &MainWindow::showHeaderContextMenu);
    ui->fsTreeView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->fsTreeView, &QWidget::customContextMenuRequested, this,
            &MainWindow::localShowContextMenu);
    ui->listView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->listView, &QWidget::customContextMenuRequested, this, &MainWindow::showContextMenu);
    connect(tavModel, &TAVFileSystemModel::modelSorted, this, &MainWindow::onModelSorted);

    // Local file list.
    localFileModel = new LocalFileSystemModel(this);
    localFileModel->setObjectName(QStringLiteral("LocalFileSystemModel"));
    ui->fsTreeView->setModel(localFileModel);
    ui->fsTreeView->setColumnHidden(1, true);
    ui->fsTreeView->setColumnHidden(2, true);
    localFileModel->setRootPath(QStringLiteral("/"));
    QHeaderView *localHeader = ui->fsTreeView->header();
    localHeader->resizeSection(0, 250);
    localHeader->resizeSection(3, 140);
    localHeader->resizeSection(4, 60);
    ui->fsTreeView->sortByColumn(0, Qt::AscendingOrder);
    // Items are dragged out of every pane; the list view and the local folder
    // tree switch it on themselves.
    for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(ui->treeView),
                                    static_cast<QAbstractItemView *>(ui->dirView),
                                    static_cast<QAbstractItemView *>(ui->fsTreeView)})
        view->setDragEnabled(true);
    // The vault model is the active one until the user switches to a local pane.
    activeModel = tavModel;
}

void MainWindow::showMainPage()
{
    // Page 1 is the main page; the login page is 0.
    ui->centralStackedWidget->setCurrentIndex(1);
    on_actionThumbnail_triggered();
    ui->actionDetails->setChecked(true);
    ui->actionThumbnail->setChecked(false);
    ui->actionDetails->setEnabled(true);
    ui->actionList->setEnabled(true);
    ui->actionThumbnail->setEnabled(true);
    ui->qSearchLed->setEnabled(true);
    // Tools entries, Lock and Synchronize are added here, at unlock, so the login page offers none
    // of them.
    ui->menuTool->addAction(ui->actionChange_Password);
    ui->menuTool->addAction(ui->actionBackupAllVault);
    ui->menuTool->addAction(ui->actionRestore_Vault);
    ui->menuTool->addSeparator();
    ui->menuTool->addAction(ui->actionOptions);
    // Minutes become milliseconds: the default of 10 gives 600000.
    inactivityTimer->setInterval(minuteOfTimeOut * 60000);
    setWindowTitle(ProductInfo::title());
    // Inserted before the gap action so they sit to the left of it on the toolbar.
    ui->main_ToolBar->insertAction(ui->toolBarGapAction, ui->actionLock);
    ui->main_ToolBar->insertAction(ui->toolBarGapAction, ui->actionSynchronize);
    updateView(TAVFileSystem::getInstance());
    // The search index is built after updateView shows the same root.
    buildSearchIndex(TAVFileSystem::getInstance());
    // A period of 0 or less turns the reminder off; with 30 it fires 30 days after
    // lastChangedPasswordDate, on a lowest-priority thread.
    if (dayOfChangePasswordRemind > 0) {
        expiredDate->setExpiredDate(lastChangedPasswordDate.addDays(dayOfChangePasswordRemind));
        expiredDate->begin(QThread::LowestPriority);
    }
    ui->qSearchLed->setFocus(Qt::OtherFocusReason);
    // Restarts the timer so the new interval counts from now.
    startTimeOut();
}

MainWindow::~MainWindow()
{
    LOG_DEBUG << "Application shutdown";
    // Sync runs are stopped before the vaults are unloaded, so no index is saved after its vault
    // is gone.
    cancelSyncRuns();
    // Settings are written only where a settings file already exists, so a start that ended before
    // any was made leaves nothing behind.
    if (QFile::exists(settingsFileName))
        writeSettings();

    // While an add or extract job runs the vaults are left loaded.
    if (!busy) {
        TAVFileSystem *root = TAVFileSystem::getInstance();
        for (int i = 0; i < root->getItemCount(); ++i) {
            auto *vault = qobject_cast<TAVVault *>(root->getItemAt(i));
            if (vault && vault->isLoaded())
                vault->unload();
        }
        updateView(root);
    }

    // A file job still running is told to stop and waited for: its output
    // is committed whole or not at all, never cut off by the end.
    if (cryptoThread) {
        // The flag asks the worker to stop, and wait() blocks until it has, so the thread is never
        // deleted while it runs.
        cryptoThread->stop = true;
        cryptoThread->wait();
        delete cryptoThread;
        cryptoThread = nullptr;
    }
    delete progressDialog;
    progressDialog = nullptr;
    delete inactivityTimer;
    inactivityTimer = nullptr;
    // The reminder thread is stopped and joined the same way before it is deleted.
    if (expiredDate) {
        expiredDate->stop();
        expiredDate->wait();
        delete expiredDate;
        expiredDate = nullptr;
    }
    delete fileWatcher;
    fileWatcher = nullptr;
    TAVView::wipeDragFolders();
    // Deleting a child QObject takes it out of its parent's list, so the window's own teardown
    // does not delete these actions again.
    delete actionShowName;
    delete actionShowType;
    delete actionShowOriginalSize;
    delete actionShowDateCreated;
    delete actionShowDateModified;
    delete localDirModel;
    delete localFileModel;
    delete ui;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // quitConfirmed skips the question; otherwise a No keeps the window open by ignoring the
    // event.
    if (!quitConfirmed && !confirmQuitWithKeptCopies()) {
        event->ignore();
        return;
    }
    // A job still running is cancelled as by its Cancel button: it stops
    // after the file in hand, keeps what it stored, wipes no original, and
    // the program ends once it has wound down.
    if (busy && progressDialog)
        progressDialog->cancel();
    // The window closes even while a cancelled job is still winding down.
    event->accept();
}
