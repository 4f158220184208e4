#ifndef MYKYB02FORM_H
#define MYKYB02FORM_H

#include <QDialog>

#include "Tools/myovenum.h"
#include "Widgets/untouched.h"

class MyKyb02Module;
class MyOifManager;
class QDmxIo;

namespace Ui {
class MyKyb02Form;
}

// One DMX output of an OKYB02, or a new one: its name, colour layout and
// base address, checked against the highest DMX address and against the
// addresses the module's other outputs occupy before anything is written.
class MyKyb02Form : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kMaxDmxAddress = 511;

    // `output` is null for a new output, which OK creates.
    MyKyb02Form(QWidget *parent, MyKyb02Module *module, QDmxIo *output, MyOifManager *oif);
    ~MyKyb02Form() override;

    // The last address an output of `layout` at `base` occupies; an output
    // whose channels match no layout occupies its base only.
    static int endAddress(MyOvEnum::EnumDmxIoType layout, int base);
    // The first output of `module`, in index order and other than `edited`,
    // whose enabled channels share an address with base..end; null if none.
    static QDmxIo *firstOverlap(const MyKyb02Module *module, const QDmxIo *edited, int base, int end);

    QDmxIo *output() const { return m_output; }

public slots:
    void accept() override;

private slots:
    void on_buttonBox_accepted() {}

private:
    MyOvEnum::EnumDmxIoType selectedLayout() const;
    bool refuseNew(bool created);
    bool switchLayout(MyOvEnum::EnumDmxIoType layout);

    Ui::MyKyb02Form *ui;
    MyKyb02Module *m_module;
    QDmxIo *m_output;
    MyOifManager *m_oif = nullptr;
    // a stored base address the box cannot show (0, 512) stays until edited
    Untouched::Edits m_edits;
};

#endif // MYKYB02FORM_H
