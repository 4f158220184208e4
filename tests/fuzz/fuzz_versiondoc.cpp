// The version document the update service answers: whatever it holds, the
// latest version read is numbers joined by dots, the verdict follows the
// comparison with the running version, and the addresses it gives have their
// placeholders filled in.
#include "fuzzsupport.h"

#include <QRegularExpression>

#include "myupdatermodel.h"

using namespace FuzzSupport;

namespace {

void test(const uint8_t *data, size_t size)
{
    static const QVersionNumber running(20, 16, 0);
    const QByteArray body = bytesOf(data, size);
    MyUpdaterModel model(running);
    model.parseVersionDocument(body, QStringLiteral("newgen"), QStringLiteral("windows"));
    static const QRegularExpression numbers(QStringLiteral("^(\\d+(\\.\\d+)*)?$"));
    const QString latest = model.getLatestVersion().toString();
    if (!numbers.match(latest).hasMatch())
        fail("the latest version is not numbers joined by dots", latest.toUtf8());
    const bool newer = QVersionNumber::compare(model.getLatestVersion(), running) > 0;
    if (model.isNewer() != newer || model.getSummary().contains(QStringLiteral("new version")) != newer)
        fail("the verdict does not follow the versions", latest.toUtf8());
    if (model.getDownloadUrl().toString().contains(QStringLiteral("%%VERSION%%"))
        || model.getChangelogUrl().toString().contains(QStringLiteral("%%BRANCH%%")))
        fail("an address keeps its placeholder");
    // what follows a zero byte is not part of the document
    const int zero = body.indexOf('\0');
    if (zero >= 0) {
        MyUpdaterModel head(running);
        head.parseVersionDocument(body.left(zero), QStringLiteral("newgen"), QStringLiteral("windows"));
        if (head.getLatestVersion() != model.getLatestVersion() || head.getDownloadUrl() != model.getDownloadUrl())
            fail("bytes after a zero byte change the document read");
    }
}

QList<QByteArray> seeds()
{
    return {
        R"({"newgen":{"windows":{"current":"20.17.1","url":"https://example.invalid/brisalto-%%VERSION%%.exe",)"
        R"("changelog":"https://example.invalid/%%BRANCH%%/changes.md"}}})",
        R"({"newgen":{"windows":{"current":"21.0.0-beta","url":"","changelog":""},"linux":{}},"old":[1,2]})",
        QByteArray(R"({"newgen":{"windows":{"current":"20.16"}}})") + '\0' + "trailing",
    };
}

} // namespace

BRISALTO_FUZZ_TARGET(seeds, test)
