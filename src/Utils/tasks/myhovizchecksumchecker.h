#ifndef MYHOVIZCHECKSUMCHECKER_H
#define MYHOVIZCHECKSUMCHECKER_H

#include "myhovizmemorytask.h"

// Compares the checksum a module computes over a range of its flash with
// that of a local file written there.
class MyHovizChecksumChecker : public MyHovizMemoryTask {
    Q_OBJECT
public:
    enum ChecksumAlgo { Crc32 = 0, Sum16 = 1 };
    Q_ENUM(ChecksumAlgo)

    MyHovizChecksumChecker(QObject *parent, MyTreatComPc *engine);
    ~MyHovizChecksumChecker() override;

    // The whole file counts, so that a font is verified over every byte
    // written, not only its beginning.
    MyTreatComPc::ComError verifyChecksum(const quint32 &serial, const QString &path, const quint32 &baseAddress,
                                          const ChecksumAlgo &algo);
    MyTreatComPc::ComError sendChecksumRequest(const quint32 &baseAddress, const quint32 &length);

signals:
    void checksumMatch(bool isMatching);
    void checksumReceived(uint baseAddress, uint length, uint checksum, MyHovizChecksumChecker::ChecksumAlgo algo);

public slots:
    void cb_pCom_newFrameReceived(MyFrameDec frame) override;
    void cb_pCom_errorSendFrame(MyTreatComPc::ComError error, MyFrameDec frame) override;

private:
    quint32 m_baseAddress = 0;
    quint32 m_length = 0;
    quint32 m_fileChecksum = 0;
    quint32 m_moduleChecksum = 0;
    ChecksumAlgo m_algo = Crc32;
    bool m_unreadAnswer = false; // the module answered, but not so it could be read
};

#endif // MYHOVIZCHECKSUMCHECKER_H
