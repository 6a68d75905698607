/*
 * Builds the whole main window by hand. setupUi first creates the shared actions. It then builds a
 * two-page stacked central widget, with the login page at index 0 and the browsing page at index
 * 1, followed by the toolbar, menus and status bar. Last, it sets every visible text through
 * retranslateUi and wires slots by object name. The browsing page splits vertically into a vault
 * pane and a computer pane, each holding a stacked tree view and list view. Pane buttons and menus
 * reuse the same QAction objects, so text, shortcuts and enabled state set on an action apply
 * everywhere it appears. Actions must exist before the panes and menus that add them, and every
 * widget retranslateUi touches must exist before it runs.
 */
#include "mainwindowform.h"

#include "textfit.h"

#include "localdirtreeview.h"
#include "tavlistview.h"
#include "tavtreeview.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileIconProvider>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QSplitter>
#include <QShortcut>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Creates an action owned by the window, so Qt deletes it with the window. The object name is what
// connectSlotsByName matches slot names against. An icon is set only when a resource path is
// passed. The text stays empty until retranslateUi fills it in.
QAction *makeAction(QMainWindow *window, const char *name, const char *icon = nullptr)
{
    QAction *action = icon ? new QAction(QIcon(QString::fromLatin1(icon)), QString(), window)
                           : new QAction(window);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// Gives a frame the styled-panel shape with zero line width and no contents margins, so it groups
// its children without adding a visible border or padding.
void styledPanel(QFrame *frame)
{
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Plain);
    frame->setLineWidth(0);
    frame->setContentsMargins(0, 0, 0, 0);
}

// Paints the Window role white in every palette group. Without autoFillBackground the widget would
// not fill its own background, and the parent's colour would show through.
void whiteBackground(QWidget *widget)
{
    widget->setAutoFillBackground(true);
    QPalette pal = widget->palette();
    pal.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::white, Qt::SolidPattern));
    widget->setPalette(pal);
}

// Returns a bare frame that draws a horizontal or vertical dividing line, depending on the shape
// passed in.
QFrame *rule(QWidget *parent, QFrame::Shape shape, QFrame::Shadow shadow)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(shape);
    line->setFrameShadow(shadow);
    return line;
}

// A 14-pixel font at weight 75 for the two pane header labels. setupMenus builds a font with the
// same two values inline for its bold menus, so a change here must be repeated there.
QFont headerFont()
{
    QFont font;
    font.setPixelSize(14);
    font.setWeight(75);
    return font;
}

// A borderless 32×32 button that mirrors the action's icon, text, checked and enabled state
// through setDefaultAction. A click triggers the action, so handlers are connected to the action,
// not to the button. The fixed size equals the icon size, leaving no room for padding.
QToolButton *paneButton(QWidget *parent, QAction *action)
{
    auto *button = new QToolButton(parent);
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    button->setIconSize(QSize(32, 32));
    button->setFixedSize(32, 32);
    button->setStyleSheet(QStringLiteral("border:none"));
    // Reached by Tab like every other control, and pressed with Space.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

// A 2×24 sunken vertical line between groups of pane buttons. The fixed size keeps it from
// stretching to the full row height.
QFrame *separator(QWidget *parent)
{
    QFrame *line = rule(parent, QFrame::VLine, QFrame::Sunken);
    line->setFixedSize(2, 24);
    return line;
}

// A text-beside-icon button for the computer pane's quick locations. It is fixed at 22 pixels high
// and sized to its text in width.
QToolButton *browseButton(QWidget *parent, QAction *action)
{
    auto *button = new QToolButton(parent);
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    button->setIconSize(QSize(32, 32));
    button->setFixedHeight(22);
    // Transparent, the panel the style draws under the mouse comes out black
    // behind the black text: a light one of its own there.
    button->setStyleSheet(QStringLiteral(
        "QToolButton{background-color: transparent; color:black; font: bold;}"
        " QToolButton:hover, QToolButton:pressed{background-color: rgb(226, 236, 250); color:black;"
        " border: 1px solid rgb(170, 195, 230); border-radius: 3px;}"));
    return button;
}

} // namespace

void Ui_MainWindowClass::setupUi(QMainWindow *window)
{
    // A name the caller has already given the window is kept; only an unnamed window gets the
    // default one.
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("MainWindowClass"));
    window->setWindowFlags(Qt::Window);
    // The minimum and base size are both 1000×400, so the window opens at 1024×580 and cannot be
    // shrunk below 1000×400.
    window->setMinimumSize(1000, 400);
    window->setBaseSize(1000, 400);
    window->resize(1024, 580);
    window->setIconSize(QSize(16, 16));
    QFont font(QStringLiteral("Lucida Grande"));
    // 12 points on the 72-dpi screens the layout was drawn for: 12 pixels
    // here, so the fixed-width fields hold their texts.
    font.setPixelSize(12);
    window->setFont(font);

    // Actions come first because the panes, toolbar and menus built below add these same action
    // objects, which would still be null before this call.
    setupActions(window);

    centralStackedWidget = new QStackedWidget(window);
    centralStackedWidget->setObjectName(QStringLiteral("centralStackedWidget"));
    centralStackedWidget->setContentsMargins(0, 0, 0, 0);
    // The login page is inserted at index 0 and the browsing page at index 1, so
    // setCurrentIndex(0) further down shows the login page.
    setupLoginPage();
    setupMainPage();
    window->setCentralWidget(centralStackedWidget);

    setupToolBar(window);
    setupMenus(window);
    setupStatusBar(window);

    // The stylesheet rules are joined with runs of 32 spaces, which the parser treats as plain
    // whitespace. Each selector targets an object name set elsewhere in this file. Renaming one of
    // those objects drops its background image without any error.
    const QString gap(32, QLatin1Char(' '));
    window->setStyleSheet(
        QStringLiteral("#main_ToolBar{ background-image: url(:/res/top_bar.png); border: none; }")
        + gap + QStringLiteral("#statusBar{ background-image: url(:/res/footer_bg.png); }")
        + gap + QStringLiteral("#tavViewHeaderFrame{ background-image: url(:/res/header_bg.png); }")
        + gap + QStringLiteral("#comViewHeaderFrame{ background-image: url(:/res/header_bg.png); }"));

    // The status icon and text start hidden. Each stacked widget starts on its first page: the
    // login page, and the tree view in both panes.
    lblStatusIcon->hide();
    lblStatusText->hide();
    centralStackedWidget->setCurrentIndex(0);
    tavViewStackedWidget->setCurrentIndex(0);
    computerViewStackedWidget->setCurrentIndex(0);

    // Texts come last because retranslateUi writes into widgets and actions created above.
    // connectSlotsByName then binds window slots named on_<objectName>_<signal> to the children
    // named here.
    retranslateUi(window);
    QMetaObject::connectSlotsByName(window);
}

// Creates every action with an empty text. Shortcuts and checkable state are set here; the texts
// are set in retranslateUi.
void Ui_MainWindowClass::setupActions(QMainWindow *window)
{
    actionAdd_Files = makeAction(window, "actionAdd_Files", ":/res/file_add_32.png");
    actionDeleteItem = makeAction(window, "actionDeleteItem");
    actionDeleteItem->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
    actionLocalRenameItem = makeAction(window, "actionLocalRenameItem");
    actionLocalRenameItem->setShortcut(QKeySequence(QStringLiteral("F2")));
    actionLocalDeleteItem = makeAction(window, "actionLocalDeleteItem");
    // Ctrl+D and F2 are shared with actionDeleteItem and actionRenameItem. If two enabled actions
    // sharing a key are both reachable at once, Qt treats the key as ambiguous and fires neither.
    actionLocalDeleteItem->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
    actionNew_Vault = makeAction(window, "actionNew_Vault");
    actionRemove_Vault = makeAction(window, "actionRemove_Vault");
    actionExit = makeAction(window, "actionExit");
    actionExit->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    actionSynchronize = makeAction(window, "actionSynchronize", ":/res/refresh_32.png");
    actionDetails = makeAction(window, "actionDetails");
    // Details is checked at start, matching the tree view shown first. The three view actions are
    // not in a QActionGroup, so checking one does not uncheck the others by itself.
    actionDetails->setCheckable(true);
    actionDetails->setChecked(true);
    actionList = makeAction(window, "actionList");
    actionList->setCheckable(true);
    actionThumbnail = makeAction(window, "actionThumbnail");
    actionThumbnail->setCheckable(true);
    actionFolders = makeAction(window, "actionFolders");
    actionFolders->setCheckable(true);
    actionSupport_Center = makeAction(window, "actionSupport_Center", ":/res/help_earth.png");
    actionNew_Folder = makeAction(window, "actionNew_Folder", ":/res/folder_add_32.png");
    actionRemove_Folder = makeAction(window, "actionRemove_Folder");
    actionDecrypt_File = makeAction(window, "actionDecrypt_File");
    actionAdd_Existing_Vault = makeAction(window, "actionAdd_Existing_Vault");
    actionChange_Password = makeAction(window, "actionChange_Password");
    actionAbout = makeAction(window, "actionAbout", ":/res/about.png");
    actionCheckUpdate = makeAction(window, "actionCheckUpdate");
    actionLock = makeAction(window, "actionLock", ":/res/lock_32.png");
    actionCopyItem = makeAction(window, "actionCopyItem", ":/res/copy_32.png");
    actionCopyItem->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    actionCutItem = makeAction(window, "actionCutItem", ":/res/cut_32.png");
    actionCutItem->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
    actionPasteItem = makeAction(window, "actionPasteItem", ":/res/paste_32.png");
    actionPasteItem->setShortcut(QKeySequence(QStringLiteral("Ctrl+V")));
    actionMoveItem = makeAction(window, "actionMoveItem", ":/res/move.png");
    actionRenameItem = makeAction(window, "actionRenameItem");
    actionRenameItem->setShortcut(QKeySequence(QStringLiteral("F2")));
    actionMoveBack = makeAction(window, "actionMoveBack", ":/res/back.png");
    actionMoveForward = makeAction(window, "actionMoveForward", ":/res/forward_32.png");
    actionMoveHome = makeAction(window, "actionMoveHome", ":/res/jump_32.png");
    // The platform's own keys for a browser's history (Alt+Left and Alt+Right
    // here), less Backspace, which stays an editing key: the vault's views
    // take it for Back themselves.
    for (QAction *action : {actionMoveBack, actionMoveForward}) {
        QList<QKeySequence> keys;
        // keyBindings returns the platform's list for the standard key, which can be empty. An
        // empty list leaves the action with no shortcut at all.
        for (const QKeySequence &key : QKeySequence::keyBindings(action == actionMoveBack ? QKeySequence::Back
                                                                                           : QKeySequence::Forward)) {
            // Shift+Backspace is dropped as well, since some platforms list it for Forward, so
            // neither Backspace form is taken away from text fields.
            if (key != QKeySequence(Qt::Key_Backspace) && key != QKeySequence(Qt::SHIFT | Qt::Key_Backspace))
                keys << key;
        }
        action->setShortcuts(keys);
    }
    // Home gets a fixed Alt+Home binding, with no platform lookup.
    actionMoveHome->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Home));
    actionSelectAll = makeAction(window, "actionSelectAll");
    actionSelectAll->setShortcut(QKeySequence(QStringLiteral("Ctrl+A")));
    {
        // Made once for the three browse actions and released at once.
        QFileIconProvider icons;
        // The icons come from the platform's file icon provider, not from resources, so they look
        // like the system's own desktop, folder and computer icons. Documents uses the generic
        // folder icon.
        actionBrowseDesktop = new QAction(icons.icon(QFileIconProvider::Desktop), QString(), window);
        actionBrowseDesktop->setObjectName(QStringLiteral("actionBrowseDesktop"));
        actionBrowseMyDocuments = new QAction(icons.icon(QFileIconProvider::Folder), QString(), window);
        actionBrowseMyDocuments->setObjectName(QStringLiteral("actionBrowseMyDocuments"));
        actionBrowseComputer = new QAction(icons.icon(QFileIconProvider::Computer), QString(), window);
        actionBrowseComputer->setObjectName(QStringLiteral("actionBrowseComputer"));
    }
    actionBackupAllVault = makeAction(window, "actionBackupAllVault");
    actionRestore_Vault = makeAction(window, "actionRestore_Vault");
    actionOptions = makeAction(window, "actionOptions");
    actionVaultProperty = makeAction(window, "actionVaultProperty");
    actionAddSyncPeer = makeAction(window, "actionAddSyncPeer", ":/res/refresh_16.png");
    actionOpenInFinder = makeAction(window, "actionOpenInFinder");
    actionBackupVault = makeAction(window, "actionBackupVault");
}

// Builds the login page, a white frame that centres the language box, the password row, the login
// button and a hidden hint link under the app icon. Row 0 holds nothing but has stretch 10, so
// spare height collects above the icon. The icon spans columns 1 to 3, and the control column sits
// below it in column 2.
void Ui_MainWindowClass::setupLoginPage()
{
    loginScreenFrame = new QFrame(centralStackedWidget);
    loginScreenFrame->setObjectName(QStringLiteral("loginScreenFrame"));
    loginScreenFrame->setMinimumSize(200, 200);
    whiteBackground(loginScreenFrame);
    styledPanel(loginScreenFrame);
    auto *grid = new QGridLayout(loginScreenFrame);

    lblLoginImage = new QLabel(loginScreenFrame);
    lblLoginImage->setObjectName(QStringLiteral("lblLoginImage"));
    lblLoginImage->setPixmap(QPixmap(QStringLiteral(":/res/app-icon.png")));
    lblLoginImage->setAlignment(Qt::AlignCenter);
    grid->addWidget(lblLoginImage, 1, 1, 1, 3, Qt::AlignCenter);
    grid->setRowStretch(0, 10);

    auto *column = new QVBoxLayout();
    cboLanguage = new QComboBox(loginScreenFrame);
    cboLanguage->setObjectName(QStringLiteral("cboLanguage"));
    cboLanguage->setFixedWidth(208);
    // Item 0 is a placeholder whose prompt text is set in retranslateUi. The languages therefore
    // start at index 1, in the order listed, and code that maps indexes to languages must follow
    // this order.
    cboLanguage->addItem(QIcon(), QString());
    // The languages' own names, never translated.
    static const char *const names[] = {
        "Deutsch", "English", "Español", "Français", "Italiano",
        "日本语", "Português", "简体中文版", "繁體中文版"};
    for (const char *name : names)
        cboLanguage->addItem(QString::fromUtf8(name));
    column->addWidget(cboLanguage, 0, Qt::AlignCenter);

    auto *passwordRow = new QHBoxLayout();
    ledPassword = new QLineEdit(loginScreenFrame);
    ledPassword->setObjectName(QStringLiteral("ledPassword"));
    // This is only the starting width; retranslateUi widens the field when the translated
    // placeholder needs more room.
    ledPassword->setFixedWidth(170);
    ledPassword->setEchoMode(QLineEdit::Password);
    passwordRow->addWidget(ledPassword, 0, Qt::AlignCenter);
    btnVirKeyBoard = new QToolButton(loginScreenFrame);
    btnVirKeyBoard->setObjectName(QStringLiteral("btnVirKeyBoard"));
    btnVirKeyBoard->setIcon(QIcon(QStringLiteral(":/res/virtualkeyboard-icon.png")));
    btnVirKeyBoard->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    btnVirKeyBoard->setFixedHeight(24);
    btnVirKeyBoard->setCursor(Qt::PointingHandCursor);
    btnVirKeyBoard->setStyleSheet(
        QStringLiteral("#btnVirKeyBoard{background-color:button;color:black;border:none}"));
    passwordRow->addWidget(btnVirKeyBoard);
    column->addLayout(passwordRow);

    btnLogin = new QPushButton(loginScreenFrame);
    btnLogin->setObjectName(QStringLiteral("btnLogin"));
    btnLogin->setFixedWidth(120);
    column->addWidget(btnLogin, 0, Qt::AlignCenter);

    passwordHint = new QPushButton(loginScreenFrame);
    passwordHint->setObjectName(QStringLiteral("passwordHint"));
    passwordHint->setFlat(true);
    passwordHint->setCursor(Qt::PointingHandCursor);
    passwordHint->setStyleSheet(QStringLiteral("color: gray"));
    // The hint link starts hidden, so the column is laid out without it until it is shown.
    passwordHint->hide();
    column->addWidget(passwordHint, 0, Qt::AlignCenter);
    grid->addLayout(column, 2, 2, 1, 1, Qt::AlignCenter);

    centralStackedWidget->insertWidget(0, loginScreenFrame);
}

// Builds the browsing page: the vault pane above the computer pane in a vertical splitter that
// fills the white frame edge to edge.
void Ui_MainWindowClass::setupMainPage()
{
    viewScreenFrame = new QFrame(centralStackedWidget);
    viewScreenFrame->setObjectName(QStringLiteral("viewScreenFrame"));
    viewScreenFrame->setMinimumSize(600, 240);
    whiteBackground(viewScreenFrame);
    styledPanel(viewScreenFrame);
    auto *layout = new QVBoxLayout(viewScreenFrame);
    layout->setContentsMargins(0, 0, 0, 0);

    mainSplitter = new QSplitter(Qt::Vertical, viewScreenFrame);
    mainSplitter->addWidget(setupVaultPane(mainSplitter));
    mainSplitter->addWidget(setupComputerPane(mainSplitter));
    // Starting split of 350 to 250 pixels. When the splitter's real height differs from their sum,
    // Qt shares the space out in the same 7:5 ratio.
    mainSplitter->setSizes({350, 250});
    layout->addWidget(mainSplitter);

    // Kept in step by the navigation but never shown nor laid out.
    dirView = new TAVTreeView(viewScreenFrame);
    dirView->setObjectName(QStringLiteral("dirView"));
    dirView->header()->hide();
    dirView->hide();

    // Index 1 is the page that follows the login page in the central stack.
    centralStackedWidget->insertWidget(1, viewScreenFrame);
}

// Builds the vault pane, top to bottom: a header row with the title, navigation, add and clipboard
// buttons and the search field, then an empty frame that carries the stylesheet's header image,
// then a raised rule, then the stacked tree and list views.
QFrame *Ui_MainWindowClass::setupVaultPane(QWidget *parent)
{
    vaultPaneFrame = new QFrame(parent);
    styledPanel(vaultPaneFrame);
    auto *pane = new QVBoxLayout(vaultPaneFrame);
    pane->setContentsMargins(0, 0, 0, 0);
    pane->setSpacing(0);

    auto *gridLayoutWidget = new QWidget(vaultPaneFrame);
    gridLayoutWidget->setObjectName(QStringLiteral("gridLayoutWidget"));
    // The 561×41 geometry applies only until the pane's layout places this widget, which then sets
    // its real geometry.
    gridLayoutWidget->setGeometry(0, 0, 561, 41);
    auto *tavHeaderLayout = new QGridLayout(gridLayoutWidget);
    tavHeaderLayout->setObjectName(QStringLiteral("tavHeaderLayout"));
    tavHeaderLayout->setSpacing(6);
    tavHeaderLayout->setContentsMargins(0, 0, 0, 0);
    auto *horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(6);
    horizontalLayout->addSpacing(10);
    lblVaultHeader = new QLabel(gridLayoutWidget);
    lblVaultHeader->setFixedHeight(24);
    lblVaultHeader->setStyleSheet(QStringLiteral("color: gray"));
    lblVaultHeader->setFont(headerFont());
    horizontalLayout->addWidget(lblVaultHeader);
    // A Preferred spacer, starting at 250 pixels, pushes the buttons away from the title. It can
    // still shrink or grow with the pane.
    horizontalLayout->addItem(new QSpacerItem(250, 24, QSizePolicy::Preferred, QSizePolicy::Preferred));
    horizontalLayout->addWidget(paneButton(gridLayoutWidget, actionMoveBack));
    horizontalLayout->addWidget(paneButton(gridLayoutWidget, actionMoveForward));
    horizontalLayout->addWidget(paneButton(gridLayoutWidget, actionMoveHome));
    horizontalLayout->addWidget(separator(gridLayoutWidget));
    horizontalLayout->addWidget(paneButton(gridLayoutWidget, actionAdd_Files));
    horizontalLayout->addWidget(paneButton(gridLayoutWidget, actionNew_Folder));
    horizontalLayout->addWidget(separator(gridLayoutWidget));
    horizontalLayout->addWidget(paneButton(gridLayoutWidget, actionCopyItem));
    horizontalLayout->addWidget(paneButton(gridLayoutWidget, actionCutItem));
    horizontalLayout->addWidget(paneButton(gridLayoutWidget, actionPasteItem));
    qSearchLed = new QLineEdit(gridLayoutWidget);
    qSearchLed->setFixedSize(150, 20);
    // Turns off the platform focus frame, so only the stylesheet's dodgerblue border marks focus.
    qSearchLed->setAttribute(Qt::WA_MacShowFocusRect, false);
    qSearchLed->setStyleSheet(QStringLiteral(
        "QLineEdit {color: rgb(127, 0, 63); selection-color: white; border: 2px groove gray; "
        "border-radius: 8px; padding: 2px 4px; } QLineEdit:focus {border: 2px groove dodgerblue;} "));
    horizontalLayout->addWidget(qSearchLed, 0, Qt::AlignVCenter);
    horizontalLayout->addItem(new QSpacerItem(10, 24, QSizePolicy::Fixed, QSizePolicy::Preferred));
    // The row is given ten grid rows, but as the grid's only item it simply fills the grid.
    tavHeaderLayout->addLayout(horizontalLayout, 0, 0, 10, 1);
    pane->addWidget(gridLayoutWidget);

    tavViewHeaderFrame = new QFrame(vaultPaneFrame);
    tavViewHeaderFrame->setObjectName(QStringLiteral("tavViewHeaderFrame"));
    // This frame has no children. It exists to show the header_bg image that the window stylesheet
    // assigns to its object name.
    tavViewHeaderFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    tavViewHeaderFrame->setFrameShape(QFrame::NoFrame);
    pane->addWidget(tavViewHeaderFrame);
    pane->addWidget(rule(vaultPaneFrame, QFrame::HLine, QFrame::Raised));

    tavViewStackedWidget = new QStackedWidget(vaultPaneFrame);
    tavViewStackedWidget->setObjectName(QStringLiteral("tavViewStackedWidget"));
    tavViewStackedWidget->setContentsMargins(0, 0, 0, 0);
    tavViewStackedWidget->setFrameShape(QFrame::NoFrame);
    // Page 0 is the tree view and page 1 the list view. setupUi starts on page 0, which matches
    // actionDetails being checked.
    treeView = new TAVTreeView(tavViewStackedWidget);
    treeView->setObjectName(QStringLiteral("treeView"));
    treeView->setFrameShape(QFrame::NoFrame);
    tavViewStackedWidget->addWidget(treeView);
    listView = new TAVListView(tavViewStackedWidget);
    listView->setObjectName(QStringLiteral("listView"));
    listView->setFrameShape(QFrame::NoFrame);
    tavViewStackedWidget->addWidget(listView);
    // Backspace in the vault's views goes back, as in a file browser; in a
    // name being edited or the search field it stays an editing key.
    for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(treeView), static_cast<QAbstractItemView *>(listView)}) {
        // Qt::WidgetShortcut fires the key only while the view itself has focus. An item editor is
        // a separate child widget, so while it has focus Backspace does not go back. The shortcut
        // is parented to the view and is deleted with it.
        auto *back = new QShortcut(QKeySequence(Qt::Key_Backspace), view, nullptr, nullptr, Qt::WidgetShortcut);
        QAction *action = actionMoveBack;
        // The action also serves as the connection's context, so the lambda is dropped if the
        // action is destroyed first. While Back is disabled, for example at the start of the
        // history, Backspace does nothing.
        QObject::connect(back, &QShortcut::activated, action, [action] {
            if (action->isEnabled())
                action->trigger();
        });
    }
    pane->addWidget(tavViewStackedWidget);
    return vaultPaneFrame;
}

// Builds the computer pane: a header with the title, a raised rule, then a horizontal splitter.
// Its left side holds three quick-location buttons over a local directory tree, and its right side
// stacks the local tree and list views.
QFrame *Ui_MainWindowClass::setupComputerPane(QWidget *parent)
{
    computerPaneFrame = new QFrame(parent);
    styledPanel(computerPaneFrame);
    auto *pane = new QVBoxLayout(computerPaneFrame);
    pane->setContentsMargins(0, 0, 0, 0);
    pane->setSpacing(0);

    comViewHeaderFrame = new QFrame(computerPaneFrame);
    comViewHeaderFrame->setObjectName(QStringLiteral("comViewHeaderFrame"));
    comViewHeaderFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    comViewHeaderFrame->setFrameShape(QFrame::NoFrame);
    auto *header = new QVBoxLayout(comViewHeaderFrame);
    header->setContentsMargins(10, 5, 10, 5);
    header->setSpacing(0);
    lblComputerHeader = new QLabel(comViewHeaderFrame);
    lblComputerHeader->setFixedHeight(24);
    lblComputerHeader->setStyleSheet(QStringLiteral("color: gray"));
    lblComputerHeader->setFont(headerFont());
    header->addWidget(lblComputerHeader);
    pane->addWidget(comViewHeaderFrame);
    pane->addWidget(rule(computerPaneFrame, QFrame::HLine, QFrame::Raised));

    computerSplitter = new QSplitter(Qt::Horizontal, computerPaneFrame);
    computerSplitter->setContentsMargins(-1, -1, 0, 0);

    auto *left = new QFrame(computerSplitter);
    left->setFrameShape(QFrame::NoFrame);
    left->setContentsMargins(0, 0, 0, 0);
    auto *leftRow = new QHBoxLayout(left);
    leftRow->setContentsMargins(0, 0, 0, 0);
    leftRow->setSpacing(0);
    auto *leftColumn = new QVBoxLayout();
    leftColumn->setContentsMargins(0, 0, 0, 0);
    leftColumn->setSpacing(0);
    leftColumn->addItem(new QSpacerItem(10, 5, QSizePolicy::Preferred, QSizePolicy::Fixed));
    leftColumn->addWidget(browseButton(left, actionBrowseComputer));
    leftColumn->addWidget(browseButton(left, actionBrowseDesktop));
    leftColumn->addWidget(browseButton(left, actionBrowseMyDocuments));
    leftColumn->addItem(new QSpacerItem(10, 10, QSizePolicy::Preferred, QSizePolicy::Fixed));
    // A one-pixel frame coloured light grey by its stylesheet, drawn as the rule between the
    // location buttons and the tree.
    auto *line = new QFrame(left);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background-color: #d5d5d5;"));
    leftColumn->addWidget(line);
    auto *treeBox = new QVBoxLayout();
    treeBox->setContentsMargins(5, 0, 0, 0);
    fsDirView = new LocalDirTreeView(left);
    fsDirView->setObjectName(QStringLiteral("fsDirView"));
    fsDirView->setFrameShape(QFrame::NoFrame);
    treeBox->addWidget(fsDirView);
    leftColumn->addLayout(treeBox);
    leftRow->addLayout(leftColumn);
    // Each side ends with its own raised vertical rule, so two lines meet at the splitter handle.
    leftRow->addWidget(rule(left, QFrame::VLine, QFrame::Raised));
    computerSplitter->addWidget(left);

    auto *right = new QFrame(computerSplitter);
    right->setFrameShape(QFrame::NoFrame);
    right->setContentsMargins(0, 0, 0, 0);
    auto *rightRow = new QHBoxLayout(right);
    rightRow->setContentsMargins(0, 0, 0, 0);
    rightRow->setSpacing(0);
    rightRow->addWidget(rule(right, QFrame::VLine, QFrame::Raised));
    computerViewStackedWidget = new QStackedWidget(right);
    computerViewStackedWidget->setObjectName(QStringLiteral("computerViewStackedWidget"));
    computerViewStackedWidget->setContentsMargins(0, 0, 0, 0);
    computerViewStackedWidget->setFrameShape(QFrame::NoFrame);
    // Same page order as the vault stack: the tree at 0 and the list at 1, so one view index can
    // drive both stacks.
    fsTreeView = new TAVTreeView(computerViewStackedWidget);
    fsTreeView->setObjectName(QStringLiteral("fsTreeView"));
    fsTreeView->setFrameShape(QFrame::NoFrame);
    computerViewStackedWidget->addWidget(fsTreeView);
    fsListView = new TAVListView(computerViewStackedWidget);
    fsListView->setObjectName(QStringLiteral("fsListView"));
    fsListView->setFrameShape(QFrame::NoFrame);
    computerViewStackedWidget->addWidget(fsListView);
    rightRow->addWidget(computerViewStackedWidget);
    computerSplitter->addWidget(right);
    // Starting split of 225 pixels for the location column and 575 for the file views, shared out
    // proportionally like the vertical split.
    computerSplitter->setSizes({225, 575});
    pane->addWidget(computerSplitter);
    return computerPaneFrame;
}

// Builds the toolbar from a fixed 10-pixel gap, an expanding gap and the logo pinned to the right
// edge. No action buttons are added here.
void Ui_MainWindowClass::setupToolBar(QMainWindow *window)
{
    main_ToolBar = new QToolBar(window);
    main_ToolBar->setObjectName(QStringLiteral("main_ToolBar"));
    main_ToolBar->setIconSize(QSize(32, 32));
    main_ToolBar->setFixedHeight(42);
    main_ToolBar->setMovable(false);
    main_ToolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    main_ToolBar->setContentsMargins(5, 0, 5, 0);
    window->addToolBar(Qt::TopToolBarArea, main_ToolBar);

    auto *fixedGap = new QWidget(main_ToolBar);
    fixedGap->setFixedSize(10, 42);
    main_ToolBar->addWidget(fixedGap);
    auto *expandingGap = new QWidget(main_ToolBar);
    expandingGap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    expandingGap->setFixedHeight(42);
    // The expanding gap's QAction is kept in toolBarGapAction. Actions inserted before it land
    // between the fixed gap and the stretch, to the left of the logo.
    toolBarGapAction = main_ToolBar->addWidget(expandingGap);
    lblToolBarLogo = new QLabel(main_ToolBar);
    lblToolBarLogo->setPixmap(QPixmap(QStringLiteral(":/res/kvlite_logo.png")));
    lblToolBarLogo->setFixedSize(220, 37);
    lblToolBarLogo->setContentsMargins(8, 0, 0, 0);
    main_ToolBar->addWidget(lblToolBarLogo);
}

// Creates five menus, all but Edit in the bold 14-pixel font. Each is added to the bar through its
// menuAction, so the bar shows them in creation order.
void Ui_MainWindowClass::setupMenus(QMainWindow *window)
{
    menuBar = new QMenuBar(window);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    QFont bold;
    bold.setPixelSize(14);
    bold.setWeight(75);
    // bold is captured by reference, which holds because the lambda is only called inside this
    // function.
    auto menu = [this, &bold](const char *name, bool boldFont) {
        auto *m = new QMenu(menuBar);
        m->setObjectName(QString::fromLatin1(name));
        if (boldFont)
            m->setFont(bold);
        menuBar->addAction(m->menuAction());
        return m;
    };
    menuFile = menu("menuFile", true);
    menuEdit = menu("menuEdit", false);
    menuTool = menu("menuTool", true);
    menuView = menu("menuView", true);
    menuHelps = menu("menuHelps", true);
    window->setMenuBar(menuBar);

    // The menus hold the same action objects as the pane buttons, so disabling Copy disables it in
    // both places at once.
    menuFile->addAction(actionNew_Vault);
    menuFile->addAction(actionAdd_Existing_Vault);
    menuFile->addSeparator();
    menuFile->addAction(actionAdd_Files);
    menuFile->addAction(actionDecrypt_File);
    menuFile->addAction(actionExit);
    menuFile->addAction(actionLock);
    menuEdit->addAction(actionCopyItem);
    menuEdit->addAction(actionCutItem);
    menuEdit->addAction(actionPasteItem);
    menuEdit->addSeparator();
    menuEdit->addAction(actionNew_Folder);
    menuEdit->addAction(actionRenameItem);
    menuEdit->addAction(actionDeleteItem);
    menuEdit->addAction(actionMoveItem);
    menuEdit->addAction(actionSelectAll);
    menuTool->addAction(actionSynchronize);
    menuTool->addSeparator();
    menuTool->addAction(actionAddSyncPeer);
    menuTool->addAction(actionChange_Password);
    menuTool->addAction(actionBackupAllVault);
    menuTool->addAction(actionRestore_Vault);
    menuTool->addAction(actionOptions);
    menuView->addAction(actionDetails);
    menuView->addAction(actionList);
    menuView->addAction(actionThumbnail);
    menuView->addAction(actionVaultProperty);
    menuHelps->addAction(actionSupport_Center);
    menuHelps->addAction(actionCheckUpdate);
    menuHelps->addAction(actionAbout);
}

void Ui_MainWindowClass::setupStatusBar(QMainWindow *window)
{
    // Builds a 52-pixel status bar with a scaled 40×40 vault icon and a text label. Both are added
    // with addWidget, so a message shown with showMessage covers them while it is displayed.
    statusBar = new QStatusBar(window);
    statusBar->setObjectName(QStringLiteral("statusBar"));
    statusBar->setContentsMargins(10, 0, 10, 0);
    statusBar->setFixedHeight(52);
    // Removes the frame the style draws around each status bar item.
    statusBar->setStyleSheet(QStringLiteral("QStatusBar::item {border: none}"));
    lblStatusIcon = new QLabel(statusBar);
    lblStatusIcon->setFixedSize(40, 40);
    lblStatusIcon->setScaledContents(true);
    lblStatusIcon->setPixmap(QPixmap(QStringLiteral(":/res/vault.png")));
    statusBar->addWidget(lblStatusIcon);
    lblStatusText = new QLabel(statusBar);
    statusBar->addWidget(lblStatusText);
    window->setStatusBar(statusBar);
}

// Sets every user-visible string through tr(), so calling it again after a translator is installed
// relabels the whole window. Shortcuts, icons and check states are left as they are.
void Ui_MainWindowClass::retranslateUi(QMainWindow *window)
{
    Q_UNUSED(window)
    cboLanguage->setItemText(0, tr("[Select Language]"));
    btnLogin->setText(tr("Login"));
    passwordHint->setText(tr("Forgot your password?"));
    // The text is cleared so the button shows only its icon, leaving the name to the tooltip.
    btnVirKeyBoard->setText(QString());
    btnVirKeyBoard->setToolTip(tr("Virtual Keyboard"));
    ledPassword->setPlaceholderText(tr("Enter Your Password"));
    // 170 pixels, or what the hint needs in a longer language.
    ledPassword->setFixedWidth(qMax(170, TextFit::neededWidth(ledPassword)));
    qSearchLed->setPlaceholderText(tr("Search..."));
    lblComputerHeader->setText(tr("My Computer"));
    lblVaultHeader->setText(tr("My Vault"));

    actionAdd_Files->setText(tr("Add File(s)"));
    actionDeleteItem->setText(tr("Delete"));
    actionLocalRenameItem->setText(tr("Rename"));
    actionLocalDeleteItem->setText(tr("Delete"));
    actionNew_Vault->setText(tr("New Vault"));
    actionRemove_Vault->setText(tr("Disconnect Vault"));
    actionExit->setText(tr("Exit"));
    actionSynchronize->setText(tr("Synchronize"));
    actionDetails->setText(tr("Details"));
    actionList->setText(tr("List"));
    actionThumbnail->setText(tr("Icons"));
    actionFolders->setText(tr("Folders"));
    actionSupport_Center->setText(tr("Get Online Support"));
    actionNew_Folder->setText(tr("New Folder"));
    actionRemove_Folder->setText(tr("Remove Folder"));
    actionDecrypt_File->setText(tr("Save File(s) to..."));
    actionAdd_Existing_Vault->setText(tr("Add Existing Vault"));
    actionChange_Password->setText(tr("Change Password"));
    actionAbout->setText(tr("About"));
    actionCheckUpdate->setText(tr("Check For Updates"));
    actionLock->setText(tr("Lock"));
    actionCopyItem->setText(tr("Copy"));
    actionCutItem->setText(tr("Cut"));
    actionPasteItem->setText(tr("Paste"));
    actionMoveItem->setText(tr("Move to Folder..."));
    actionRenameItem->setText(tr("Rename"));
    actionMoveBack->setText(tr("Go Back"));
    actionMoveForward->setText(tr("Go Forward"));
    actionMoveHome->setText(tr("Go Home"));
    actionSelectAll->setText(tr("Select All"));
    actionBrowseDesktop->setText(tr("Desktop"));
    actionBrowseMyDocuments->setText(tr("Documents"));
    actionBrowseComputer->setText(tr("Computer"));
    actionBackupAllVault->setText(tr("Backup Vault Data"));
    actionRestore_Vault->setText(tr("Restore Vault Data"));
    actionOptions->setText(tr("Options..."));
    actionVaultProperty->setText(tr("Properties"));
    actionAddSyncPeer->setText(tr("Add Sync Peer"));
    actionOpenInFinder->setText(tr("Reveal in Finder"));
    actionBackupVault->setText(tr("Backup Vault"));

    menuFile->setTitle(tr("File"));
    menuEdit->setTitle(tr("Edit"));
    menuTool->setTitle(tr("Tools"));
    menuView->setTitle(tr("View"));
    menuHelps->setTitle(tr("Help"));
    main_ToolBar->setWindowTitle(tr("Main ToolBar"));
}
