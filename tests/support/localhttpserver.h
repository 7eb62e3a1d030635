// A small HTTP server on 127.0.0.1 for the web tests: fixed pages by path,
// every request path recorded.
#pragma once

#include <QHostAddress>
#include <QMap>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

class LocalHttpServer : public QTcpServer
{
public:
    LocalHttpServer()
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
        });
    }

    // An HTML page at path, e.g. "/a".
    void addPage(const QString &path, const QByteArray &html) { m_pages.insert(path, html); }
    // A page whose title and body are the given text.
    void addTitledPage(const QString &path, const QString &title)
    {
        addPage(path,
                "<html><head><title>" + title.toUtf8() + "</title></head><body>" + title.toUtf8() + "</body></html>");
    }

    // "http://127.0.0.1:PORT" + path
    QString address(const QString &path = QStringLiteral("/")) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path);
    }
    // The same without a scheme, as a user types it.
    QString typedAddress(const QString &path) const
    {
        return QStringLiteral("127.0.0.1:%1%2").arg(serverPort()).arg(path);
    }

    QStringList requests; // paths, in order; the icon requests left out

private:
    void answer(QTcpSocket *socket)
    {
        m_buffers[socket] += socket->readAll();
        const QByteArray &request = m_buffers[socket];
        if (!request.contains("\r\n\r\n"))
            return;
        const QString path = QString::fromLatin1(request.split(' ').value(1));
        m_buffers.remove(socket);
        if (path != QLatin1String("/favicon.ico"))
            requests.append(path);
        const auto page = m_pages.constFind(path);
        const QByteArray body = page == m_pages.constEnd() ? QByteArray("<html><body>Not found</body></html>") : *page;
        const QByteArray status = page == m_pages.constEnd() ? "404 Not Found" : "200 OK";
        socket->write("HTTP/1.1 " + status + "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: "
                      + QByteArray::number(body.size()) + "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n"
                      + body);
        socket->disconnectFromHost();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

    QMap<QString, QByteArray> m_pages;
    QMap<QTcpSocket *, QByteArray> m_buffers;
};
