// The list of help documents beside the program: whatever it holds, the
// document of a topic is a file inside the documents directory or none.
#include "fuzzsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "mydocshelper.h"

using namespace FuzzSupport;

namespace {

// Each input replaces doclist.ini in a temporary directory, and then the path found for each topic
// must lie below that directory. The directory is made and set as the override once, on the first
// call, and goes away with the static root at exit.
const QString &docsDir()
{
    static QTemporaryDir root;
    static const QString docs = [] {
        const QString path = root.path() + QStringLiteral("/docs");
        QDir().mkpath(path);
        MyDocsHelper::setDocsPathOverride(path);
        return path;
    }();
    return docs;
}

void test(const uint8_t *data, size_t size)
{
    const QString docs = docsDir();
    {
        // The inner scope closes the file, so buffered bytes are written out before the first
        // look-up.
        QFile file(docs + QStringLiteral("/doclist.ini"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            fail("cannot write the document list");
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    for (int topic = 0; topic <= 14; ++topic) {
        const QString path = MyDocsHelper::getDocFilePath(MyDocsHelper::DocType(topic));
        if (path.isEmpty())
            continue;
        // Cleaning resolves ".." before the test: docs/modbus/../notif.pdf becomes docs/notif.pdf
        // and passes, while docs/../secret.pdf lands beside docs and fails. The slash in the
        // prefix keeps a sibling such as docs2 from matching.
        const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(path));
        if (!clean.startsWith(docs + QLatin1Char('/')) || clean.size() <= docs.size() + 1)
            fail("a topic's document is outside the documents directory", path.toUtf8());
    }
}

QList<QByteArray> seeds()
{
    return {
        "; Help document of each topic, relative to this directory.\ntaginput=taginput.html\ncameraip=cameraip.html\n"
        "webradio=webradio.html\ndaligroup=daligroup.html\ncloud=cloud.html\nmodbuslua=modbus/lua.html\n",
        "cloud=../secret.pdf\ncloudnotif=modbus/../notif.pdf\nwebradio=/etc/passwd\nmodbusjson=\"a, b\"\n",
        "[General]\ncloud=@Variant(\\0\\0\\0\\t\\0\\0\\0\\x1)\n",
    };
}

} // namespace

BRISALTO_FUZZ_TARGET(seeds, test)
