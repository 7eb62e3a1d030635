#include "web/browserwindow.h"

#include "ui/keyboardhabits.h"
#include "ui/ontop.h"
#include "ui/twips.h"
#include "web/browserlayout.h"
#include "web/newwindowcatcher.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

constexpr int kTwipsPerPixel = 15;

template<typename Widget>
Widget *place(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

QPushButton *button(QWidget *parent, const char *name, const QString &text, const QString &tip, const QRect &geometry)
{
    auto *b = place<QPushButton>(parent, name, geometry);
    b->setText(text);
    b->setToolTip(tip);
    return b;
}

// The window's own page: a link meant for a new window opens in this one,
// and scripts open no windows.
class BrowserPage : public QWebEnginePage
{
public:
    BrowserPage(QWebEngineProfile *profile, QWebEngineView *view)
        : QWebEnginePage(profile, view)
        , m_view(view)
    {
        settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    }

protected:
    QWebEnginePage *createWindow(WebWindowType) override
    {
        return new NewWindowCatcher(profile(), this, [view = m_view](const QUrl &url) { view->setUrl(url); });
    }

private:
    QWebEngineView *m_view;
};

} // namespace

BrowserWindow::BrowserWindow(QWebEngineProfile *profile, const WebSetup &setup)
    : m_profile(profile)
    , m_setup(setup)
{
    setObjectName(QStringLiteral("frmWebsite"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    resize(TwipsSize(10545, 8580));
    createControls();
}

void BrowserWindow::createControls()
{
    m_statusBar1 = new QStatusBar(this);
    m_statusBar1->setObjectName(QStringLiteral("StatusBar1"));
    m_statusBar1->setSizeGripEnabled(false);
    m_statusBar1->setFixedHeight(Twips(BrowserDesign::statusHeight));
    m_statusPanel1 = new QLabel(m_statusBar1);
    m_statusPanel1->setObjectName(QStringLiteral("StatusBar1Panel1"));
    m_statusBar1->addWidget(m_statusPanel1);

    m_frmBrowser = place<QGroupBox>(this, "frmBrowser", TwipsRect(0, 0, 6375, 7215));
    m_frmBrowser->setTitle(tr("Browser"));
    QFont caption(QStringLiteral("Verdana"));
    caption.setPointSizeF(8.25);
    QFont controls = caption;
    controls.setBold(false);
    caption.setBold(true);
    m_frmBrowser->setFont(caption);

    using namespace BrowserDesign;
    auto *label5 = place<QLabel>(m_frmBrowser, "Label5", TwipsRect(120, 300, 1215, 255));
    label5->setText(tr("URL:"));
    m_text1 = place<QLineEdit>(m_frmBrowser, "Text1", TwipsRect(addressLeft, addressTop, 4875, addressHeight));
    m_command3 = button(m_frmBrowser, "Command3", tr("Go"), tr("browse the entered url"),
                        TwipsRect(5460, addressTop, goWidth, addressHeight));
    auto *command4 = button(m_frmBrowser, "Command4", tr("Back"), tr("back"), TwipsRect(540, 600, 1000, 435));
    auto *command5 = button(m_frmBrowser, "Command5", tr("Forward"), tr("forward"), TwipsRect(1620, 600, 1000, 435));
    auto *command6 = button(m_frmBrowser, "Command6", tr("Stop"), tr("stop"), TwipsRect(2700, 600, 1000, 435));
    auto *command7 = button(m_frmBrowser, "Command7", tr("Refresh"), tr("refresh"), TwipsRect(3780, 600, 1000, 435));
    m_webBrowser1 = place<QWebEngineView>(m_frmBrowser, "WebBrowser1", TwipsRect(pageLeft, pageTop, 6135, 5595));
    m_webBrowser1->setPage(new BrowserPage(m_profile, m_webBrowser1));
    // The skin kit puts its labels where this hidden one stands.
    auto *skinLabel = place<QLabel>(m_frmBrowser, "SkinLabel1", TwipsRect(3180, 6840, 555, 135));
    skinLabel->hide();
    // A bold frame caption must not make the controls inside it bold.
    for (QWidget *child : m_frmBrowser->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        child->setFont(controls);

    connect(m_command3, &QPushButton::clicked, this, [this] { Navigate(m_text1->text()); });
    connect(m_text1, &QLineEdit::returnPressed, this, [this] { Navigate(m_text1->text()); });
    // The view does nothing when there is nowhere to go or nothing to stop.
    connect(command4, &QPushButton::clicked, m_webBrowser1, &QWebEngineView::back);
    connect(command5, &QPushButton::clicked, m_webBrowser1, &QWebEngineView::forward);
    connect(command6, &QPushButton::clicked, m_webBrowser1, &QWebEngineView::stop);
    connect(command7, &QPushButton::clicked, m_webBrowser1, &QWebEngineView::reload);

    PressButtonsOnEnter(this);

    QWebEnginePage *page = m_webBrowser1->page();
    connect(page, &QWebEnginePage::linkHovered, this, [this](const QString &url) { showStatus(url); });
    connect(page, &QWebEnginePage::loadStarted, this,
            [this] { showStatus(tr("Opening page %1...").arg(m_webBrowser1->url().toDisplayString())); });
    connect(page, &QWebEnginePage::loadFinished, this, [this] {
        showStatus(tr("Done"));
        pageLoaded();
    });
    // The engine may learn a page's title only after reporting the load complete.
    connect(page, &QWebEnginePage::titleChanged, this, [this](const QString &title) {
        if (m_loadedOnce)
            setWindowTitle(title);
    });
}

void BrowserWindow::Load(const QString &address)
{
    if (m_setup.loadBrandProfile)
        m_brand = m_setup.loadBrandProfile();
    m_statusPanel2 = new QLabel(m_statusBar1);
    m_statusPanel2->setObjectName(QStringLiteral("StatusBar1Panel2"));
    m_statusBar1->addWidget(m_statusPanel2);
    setWindowTitle(m_brand.website);
    SetTopMost(this, true);
    if (m_brand.useSkin && m_setup.skinWindow)
        m_setup.skinWindow(this);
    Navigate(address.isEmpty() ? m_brand.website : address);
    // Restored, the window stands in the middle of the screen.
    if (const QScreen *screen = this->screen()) {
        QRect restored(QPoint(), size());
        restored.moveCenter(screen->availableGeometry().center());
        move(restored.topLeft());
    }
    setWindowState(windowState() | Qt::WindowMaximized);
    SetTopMost(this, false);
}

void BrowserWindow::Navigate(const QString &text)
{
    const QUrl url = QUrl::fromUserInput(text);
    if (url.isValid() && !url.isEmpty())
        m_webBrowser1->setUrl(url);
}

void BrowserWindow::showStatus(const QString &text)
{
    m_statusPanel1->setText(text);
}

void BrowserWindow::pageLoaded()
{
    m_loadedOnce = true;
    m_text1->setText(m_webBrowser1->url().toString());
    setWindowTitle(m_webBrowser1->title());
}

void BrowserWindow::arrangeControls()
{
    const QSize outer = frameGeometry().size();
    const BrowserControlsLayout l = ArrangeBrowserControls(
        outer.width() * kTwipsPerPixel, outer.height() * kTwipsPerPixel, m_statusBar1->height() * kTwipsPerPixel);
    m_statusPanel1->setFixedWidth(Twips(l.statusPanel1Width));
    if (m_statusPanel2)
        m_statusPanel2->setFixedWidth(Twips(l.statusPanel2Width));
    m_frmBrowser->resize(Twips(l.frameWidth), Twips(l.frameHeight));
    m_text1->resize(Twips(l.addressWidth), m_text1->height());
    m_command3->move(Twips(l.goLeft), m_command3->y());
    m_webBrowser1->resize(Twips(l.pageWidth), Twips(l.pageHeight));
    // The status bar keeps to the bottom edge.
    m_statusBar1->setGeometry(0, height() - m_statusBar1->height(), width(), m_statusBar1->height());
}

void BrowserWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrangeControls();
}

void BrowserWindow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    arrangeControls();
}

void BrowserWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (!(m_setup.quitPending && m_setup.quitPending()))
        return;
    if (m_brand.useSkin && m_setup.skinEnd)
        m_setup.skinEnd();
    if (m_setup.endProgram)
        m_setup.endProgram();
}
