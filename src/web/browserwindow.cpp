/*
 * A small browser window: an address line, history buttons, a web view and a status bar, placed by
 * hand instead of by Qt layouts. The constructor builds the controls at their design places;
 * load() then applies brand and skin, opens the first page and maximizes the window. Every
 * address, typed or given to load(), passes through navigate(), and the page's signals bring
 * status text, address and title back. arrangeControls() recomputes the places on each resize and
 * paint. The hooks in WebSetup are optional and tested before each call.
 */
#include "web/browserwindow.h"

#include "ui/captions.h"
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

#include <algorithm>

namespace {

// Creates a child at a fixed place. The name becomes its objectName; the parent owns the widget.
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
    // The engine needs a page to load the new window's link into. The catcher is that page, and
    // its callback sends the address to this window's own view.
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
    // The window deletes itself once a close is accepted, so a plain pointer to it must not be
    // used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    resize(TwipsSize(10545, 8580));
    createControls();
}

void BrowserWindow::createControls()
{
    m_statusBar = new QStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("StatusBar1"));
    m_statusBar->setSizeGripEnabled(false);
    m_statusBar->setFixedHeight(Twips(BrowserDesign::statusHeight));
    m_statusText = new QLabel(m_statusBar);
    m_statusText->setObjectName(QStringLiteral("StatusBar1Panel1"));
    m_statusBar->addWidget(m_statusText);

    m_browserFrame = place<QGroupBox>(this, "frmBrowser", TwipsRect(0, 0, 6375, 7215));
    m_browserFrame->setTitle(tr("Browser"));
    QFont caption(QStringLiteral("Verdana"));
    caption.setPointSizeF(8.25);
    QFont controls = caption;
    // Set outright although a new font isn't bold: a weight left unset would be inherited from the
    // frame's bold caption font.
    controls.setBold(false);
    caption.setBold(true);
    m_browserFrame->setFont(caption);

    using namespace BrowserDesign;
    m_addressLabel = place<QLabel>(m_browserFrame, "Label5", TwipsRect(120, 300, 1215, 255));
    m_addressLabel->setText(tr("URL:"));
    m_addressEdit = place<QLineEdit>(m_browserFrame, "Text1", TwipsRect(addressLeft, addressTop, 4875, addressHeight));
    m_goButton = button(m_browserFrame, "Command3", tr("Go"), tr("browse the entered url"),
                        TwipsRect(5460, addressTop, goWidth, addressHeight));
    auto *backButton = button(m_browserFrame, "Command4", tr("Back"), tr("back"), TwipsRect(540, 600, 1000, 435));
    auto *forwardButton
        = button(m_browserFrame, "Command5", tr("Forward"), tr("forward"), TwipsRect(1620, 600, 1000, 435));
    auto *stopButton = button(m_browserFrame, "Command6", tr("Stop"), tr("stop"), TwipsRect(2700, 600, 1000, 435));
    auto *reloadButton
        = button(m_browserFrame, "Command7", tr("Refresh"), tr("refresh"), TwipsRect(3780, 600, 1000, 435));
    // Kept so that load() can widen these four together, once the skin has been applied.
    m_historyButtons = {backButton, forwardButton, stopButton, reloadButton};
    m_pageView = place<QWebEngineView>(m_browserFrame, "WebBrowser1", TwipsRect(pageLeft, pageTop, 6135, 5595));
    m_pageView->setPage(new BrowserPage(m_profile, m_pageView));
    // The skin kit puts its labels where this hidden one stands.
    auto *skinLabel = place<QLabel>(m_browserFrame, "SkinLabel1", TwipsRect(3180, 6840, 555, 135));
    skinLabel->hide();
    // A bold frame caption must not make the controls inside it bold.
    for (QWidget *child : m_browserFrame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        child->setFont(controls);

    connect(m_goButton, &QPushButton::clicked, this, [this] { navigate(m_addressEdit->text()); });
    connect(m_addressEdit, &QLineEdit::returnPressed, this, [this] { navigate(m_addressEdit->text()); });
    // The view does nothing when there is nowhere to go or nothing to stop.
    connect(backButton, &QPushButton::clicked, m_pageView, &QWebEngineView::back);
    connect(forwardButton, &QPushButton::clicked, m_pageView, &QWebEngineView::forward);
    connect(stopButton, &QPushButton::clicked, m_pageView, &QWebEngineView::stop);
    connect(reloadButton, &QPushButton::clicked, m_pageView, &QWebEngineView::reload);

    PressButtonsOnEnter(this);
    CloseOnEscape(this); // as About, help and the preview close

    QWebEnginePage *page = m_pageView->page();
    // The address is empty when the pointer leaves a link, which clears the status text.
    connect(page, &QWebEnginePage::linkHovered, this, [this](const QString &url) { showStatus(url); });
    connect(page, &QWebEnginePage::loadStarted, this,
            [this] { showStatus(tr("Opening page %1...").arg(m_pageView->url().toDisplayString())); });
    // The signal's success flag isn't taken, so a load that failed or was stopped ends in the same
    // way as a complete one.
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

// Call once, after construction. The order matters: the brand decides on the skin, and captions
// are measured only after skinning, which can change the room they need.
void BrowserWindow::load(const QString &address)
{
    if (m_setup.loadBrandProfile)
        m_brand = m_setup.loadBrandProfile();
    // The second status panel exists only from here on, which is why arrangeControls() tests it
    // for null.
    m_statusSpare = new QLabel(m_statusBar);
    m_statusSpare->setObjectName(QStringLiteral("StatusBar1Panel2"));
    m_statusBar->addWidget(m_statusSpare);
    // Stands as the title until the first load finishes; title changes before that are ignored
    // through m_loadedOnce.
    setWindowTitle(m_brand.website);
    SetTopMost(this, true);
    if (m_brand.useSkin && m_setup.skinWindow)
        m_setup.skinWindow(this);
    // A caption in another language, or under the skin's padding, may need more room than the design gives.
    WidenButtonsToFit(m_historyButtons);
    // The address box's left edge moves aside for a label that would run under
    // it ("URL :" in French); its right edge, and the Go button, stay.
    constexpr int kLabelGap = 2;
    // The address box starts at 540 twips, 36 pixels, and the label at 8. A caption 30 pixels wide
    // gives 8 + 30 + 2 - 36 = 4 pixels of shift; up to 26 pixels it fits and the shift is 0.
    m_addressShift = std::max(
        0, m_addressLabel->x() + CaptionWidth(m_addressLabel) + kLabelGap - Twips(BrowserDesign::addressLeft));
    navigate(address.isEmpty() ? m_brand.website : address);
    // Restored, the window stands in the middle of the screen.
    if (const QScreen *screen = this->screen()) {
        // Centred before the maximized state is set, so that this becomes the place to return to;
        // afterwards the move would no longer describe the restored window.
        QRect restored(QPoint(), size());
        restored.moveCenter(screen->availableGeometry().center());
        move(restored.topLeft());
    }
    setWindowState(windowState() | Qt::WindowMaximized);
    SetTopMost(this, false);
}

void BrowserWindow::navigate(const QString &text)
{
    // fromUserInput() completes what people type, such as a host name without a scheme. Empty or
    // unusable text is dropped and the current page stays.
    const QUrl url = QUrl::fromUserInput(text);
    if (url.isValid() && !url.isEmpty())
        m_pageView->setUrl(url);
}

void BrowserWindow::showStatus(const QString &text)
{
    m_statusText->setText(text);
}

void BrowserWindow::pageLoaded()
{
    m_loadedOnce = true;
    // Read back from the view, so the box shows where the load ended after redirects, not what was
    // typed.
    m_addressEdit->setText(m_pageView->url().toString());
    setWindowTitle(m_pageView->title());
}

// Converts the outer size to twips, lets ArrangeBrowserControls() work there and rounds the
// results back to pixels. For an 800 by 600 window with a 21-pixel status bar, the frame becomes
// 780 by 579, the address box 671 wide, Go starts at 714 and the page is 765 by 429. Needs the
// controls from createControls().
void BrowserWindow::arrangeControls()
{
    const QSize outer = frameGeometry().size();
    const BrowserControlsLayout l = ArrangeBrowserControls(
        outer.width() * kTwipsPerPixel, outer.height() * kTwipsPerPixel, m_statusBar->height() * kTwipsPerPixel);
    m_statusText->setFixedWidth(Twips(l.statusPanel1Width));
    if (m_statusSpare)
        m_statusSpare->setFixedWidth(Twips(l.statusPanel2Width));
    m_browserFrame->resize(Twips(l.frameWidth), Twips(l.frameHeight));
    // The shift is added to the left edge and taken off the width, so the right edge stays: 36 +
    // 671 and, shifted by 4, 40 + 667 both end at 707. The width stops at 0 when the shift is
    // larger.
    m_addressEdit->setGeometry(Twips(BrowserDesign::addressLeft) + m_addressShift, m_addressEdit->y(),
                               std::max(0, Twips(l.addressWidth) - m_addressShift), m_addressEdit->height());
    m_goButton->move(Twips(l.goLeft), m_goButton->y());
    m_pageView->resize(Twips(l.pageWidth), Twips(l.pageHeight));
    // The status bar keeps to the bottom edge.
    m_statusBar->setGeometry(0, height() - m_statusBar->height(), width(), m_statusBar->height());
}

void BrowserWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrangeControls();
}

// Arranging here too picks up what brings no resize event, such as the shift set by load(). With
// unchanged sizes the setters move nothing.
void BrowserWindow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    arrangeControls();
}

void BrowserWindow::closeEvent(QCloseEvent *event)
{
    // The close always goes through. Only when a quit is pending does it also end the program, the
    // skin first and only if the brand uses one; a missing quitPending hook counts as no quit.
    event->accept();
    if (!(m_setup.quitPending && m_setup.quitPending()))
        return;
    if (m_brand.useSkin && m_setup.skinEnd)
        m_setup.skinEnd();
    if (m_setup.endProgram)
        m_setup.endProgram();
}
