// The web module's pages over a local HTTP server, with a record of what
// they ask of the rest of the program.
#pragma once

#include "support/localhttpserver.h"
#include "support/tempfolder.h"
#include "web/browserwindow.h"
#include "web/webengineplugin.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWebEngineView>
#include <gtest/gtest.h>
#include <memory>

class WebFixture : public testing::Test
{
protected:
    WebFixture()
    {
        server.addTitledPage(QStringLiteral("/home"), QStringLiteral("Home"));
        server.addTitledPage(QStringLiteral("/b"), QStringLiteral("Page B"));
        brand.productName = QStringLiteral("Acme Renamer");
        brand.companyName = QStringLiteral("Acme Ltd");
        // A bare address, as version records normally hold it.
        brand.website = server.typedAddress(QStringLiteral("/home"));
        brand.useSkin = true;
    }

    ~WebFixture() override { web.stop(); }

    // Starts the module the way the program does.
    void start()
    {
        WebSetup setup;
        setup.dataFolder = dataFolder.path();
        setup.loadBrandProfile = [this] { return brand; };
        setup.skinWindow = [this](QWidget *window) {
            events.append(QStringLiteral("skin ") + window->objectName());
            window->setStyleSheet(skinSheet);
        };
        setup.quitPending = [this] { return quitPending; };
        setup.skinEnd = [this] { events.append(QStringLiteral("skinEnd")); };
        setup.endProgram = [this] { events.append(QStringLiteral("endProgram")); };
        web.start(setup);
    }

    BrowserWindow *openBrowserWindow()
    {
        web.openBrowserWindow();
        return qobject_cast<BrowserWindow *>(web.browserWindow());
    }

    template<typename Widget = QWidget>
    static Widget *control(QWidget *window, const char *name)
    {
        return window->findChild<Widget *>(QLatin1String(name));
    }

    // Waits for the address box to show address after a completed load.
    static bool waitForAddress(QWidget *window, const QString &address)
    {
        return QTest::qWaitFor([&] { return control<QLineEdit>(window, "Text1")->text() == address; }, 30000);
    }

    // Waits until the page's renderer has answered a script sent now: what
    // was asked of the page before has been taken up by then.
    static bool settle(QWebEngineView *view)
    {
        bool answered = false;
        view->page()->runJavaScript(QStringLiteral("1"), [&answered](const QVariant &) { answered = true; });
        return QTest::qWaitFor([&] { return answered; }, 30000);
    }

    LocalHttpServer server;
    TempFolder dataFolder;
    BrandProfile brand;
    bool quitPending = false;
    QStringList events;
    QString skinSheet; // the style sheet the skin gives each window it skins
    WebEnginePlugin web;
};
