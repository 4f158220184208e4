// Whole installation files through MyOifFileReader::openOif. A file that
// opens is saved, opened again and saved again: the second open must work
// and both saves must give the same bytes.
#include "fuzzsupport.h"

#include <QBuffer>

#include "ParamObj/myparamglobal.h"
#include "filereader/myoiffilereader.h"
#include "globalclass/mycardaccessitem.h"
#include "globalclass/mywebradioitem.h"
#include "myglobaldata.h"
#include "myoifmanager.h"

using namespace FuzzSupport;

namespace {

bool open(MyOifManager &oif, const QByteArray &bytes, bool removeUnknown)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly | QIODevice::Text);
    MyOifFileReader reader(&oif);
    return reader.openOif(buffer, QStringLiteral("fuzz.oif"), removeUnknown);
}

QByteArray save(MyOifManager &oif)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    MyOifFileReader reader(&oif);
    if (!reader.saveOifToDisk(buffer, QStringLiteral("fuzz.oif"), false, true, true))
        return QByteArray();
    return buffer.data();
}

void file(const QByteArray &bytes, bool removeUnknown)
{
    MyOifManager first;
    if (!open(first, bytes, removeUnknown))
        return;
    const QByteArray once = save(first);
    if (once.isEmpty())
        return;
    MyOifManager second;
    if (!open(second, once, false))
        fail("a saved file does not open");
    const QByteArray twice = save(second);
    if (twice != once)
        fail("a saved file does not save the same", once, twice);
}

void keepUnknown(const QByteArray &bytes) { file(bytes, false); }
void dropUnknown(const QByteArray &bytes) { file(bytes, true); }

const QList<Reader> kReaders = {&keepUnknown, &dropUnknown};

QByteArray seedInstallation()
{
    MyOifManager oif;
    oif.getParamGlobal()->setCodePage(1250);
    oif.getParamGlobal()->setCloudMode(1);
    QSharedPointer<MyCardAccessItem> card(new MyCardAccessItem());
    card->setUuid(QByteArray::fromHex("0102030405"));
    card->setName(QStringLiteral("Badge"));
    oif.addCardAccessItem(card->getFullUuid(), card);
    QExplicitlySharedDataPointer<MyWebradioItem> radio(new MyWebradioItem());
    radio->setName(QStringLiteral("Jazz"));
    oif.getGlobalData()->addWebradio(radio);
    return save(oif);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    init();
    MyOifManager empty;
    writeSeedsIfAsked({choice(0, save(empty)), choice(0, seedInstallation()), choice(1, seedInstallation())});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    dispatch(kReaders, data, size);
    return 0;
}
