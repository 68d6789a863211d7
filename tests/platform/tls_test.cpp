#include "platform/net/http_client.h"

#include "platform/data/files.h"
#include "platform/data/settings.h"
#include "tests/support/desktop_test.h"
#include "tests/support/folders.h"

#include <QDeadlineTimer>
#include <QProcess>

#include <optional>

namespace kovra::test {
namespace {

/// Certificates made for the run, and a TLS server that presents one of them.
class Tls : public DesktopTest
{
protected:
    Tls()
    {
        makeAuthority("root");
        makeAuthority("stranger");
        QFile::copy(file("root.pem"), path("root.pem"));
    }

    QString file(const QString& name) const { return keys_.filePath(name); }

    static void openssl(const QStringList& arguments)
    {
        const HostRun run = runHostProgram("openssl", arguments);
        if (!run.finished || run.exitCode != 0)
            throw Error("openssl " + arguments.join(' ') + ": " + run.output + run.errors);
    }

    static QStringList newKey(const QString& keyFile)
    {
        return {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", keyFile};
    }

    void makeAuthority(const QString& name)
    {
        openssl(QStringList{"req", "-x509"} + newKey(file(name + ".key"))
                + QStringList{"-out", file(name + ".pem"), "-days", "2", "-subj", "/CN=" + name, "-addext",
                              "basicConstraints=critical,CA:TRUE", "-addext",
                              "keyUsage=critical,keyCertSign"});
    }

    /// A certificate of the server, for the name, signed by the authority.
    QString makeCertificate(const QString& authority, const QString& subjectAltName)
    {
        const QString name = file(authority + subjectAltName.section(':', 1));
        openssl(QStringList{"req"} + newKey(name + ".key")
                + QStringList{"-out", name + ".csr", "-subj", "/CN=server"});
        QFile extensions(name + ".ext");
        extensions.open(QIODevice::WriteOnly);
        extensions.write(("subjectAltName=" + subjectAltName).toUtf8());
        extensions.close();
        openssl({"x509", "-req", "-in", name + ".csr", "-CA", file(authority + ".pem"), "-CAkey",
                 file(authority + ".key"), "-CAcreateserial", "-out", name + ".pem", "-days", "2", "-extfile",
                 extensions.fileName()});
        return name;
    }

    /// Serves the certificate on loopback, and returns the address of a page there. The page gives its
    /// length, as the server's replies do: Wine's TLS reports the peer's notice of closing as no data,
    /// where Windows' reports the end, so a reply that ends by closing is waited for until the timeout.
    QString serve(const QString& certificate, const QStringList& options = {})
    {
        QFile page(file("page"));
        page.open(QIODevice::WriteOnly);
        page.write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 3\r\n\r\nok\n");
        page.close();
        server_.reset();
        server_.emplace("openssl",
                        QStringList{"s_server", "-accept", "127.0.0.1:0", "-cert", certificate + ".pem",
                                    "-key", certificate + ".key", "-HTTP"}
                            + options,
                        keys_.path());
        QByteArray said;
        for (const QDeadlineTimer deadline(10'000); !said.contains("ACCEPT ") || !said.endsWith('\n');) {
            if (deadline.hasExpired())
                throw Error("the TLS server does not start: " + QString::fromUtf8(said));
            said = server_->said(500);
        }
        const QByteArray port = said.mid(said.indexOf("ACCEPT ")).trimmed().split(':').last();
        return "https://localhost:" + port + "/page";
    }

    QTemporaryDir keys_;
    std::optional<HostServer> server_;
};

TEST_F(Tls, OnlyACertificateOfTheRootForTheHostIsAccepted)
{
    struct Case
    {
        const char* authority;
        const char* name;
        bool isAccepted;
    };
    const Case cases[]{
        // By name: Windows' TLS does not match a certificate for an address to the address.
        {"root", "DNS:localhost", true},
        {"stranger", "DNS:localhost", false}, // Does not chain to root.pem.
        {"root", "DNS:elsewhere.example", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.authority + QString(" ") + c.name);
        const QString address = serve(makeCertificate(c.authority, c.name));
        const QString failure = failureOf([&] { HttpClient().get(address); });
        EXPECT_EQ(failure == "no error", c.isAccepted) << failure;
    }
}

TEST_F(Tls, AnOlderProtocolOnlyWhenASettingAllowsIt)
{
    const QString address =
        serve(makeCertificate("root", "DNS:localhost"), {"-tls1_1", "-cipher", "DEFAULT:@SECLEVEL=0"});
    EXPECT_EQ(failureOf([&] { HttpClient().get(address); }), "建立安全连接失败");
    writeLines(settingsFile(), {"[server]", "minimumTls=1.1"});
    EXPECT_EQ(failureOf([&] { HttpClient().get(address); }), "no error");
}

} // namespace
} // namespace kovra::test
