/*
 * Builds the voice-assistant dialog, fills its table with rows made from IOs and scenes, and
 * copies the edited settings back when it is accepted. The public constructors first run the
 * private one, which lays out the widgets and checks cloud access, and then load their rows. The
 * rows hold copies of the settings, so cancelling leaves the objects as they were. accept() goes
 * through writeBack(), which finds the object behind each row and marks the installation modified
 * only if some object's settings changed.
 */
#include "myvoiceassistantioconfigform.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "AmbianceObj/qambscene.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qvarsysobj.h"
#include "ModuleObj/qbasemodule.h"
#include "myoifmanager.h"
#include "myvoiceassistantioconfigtable.h"
#include "utils.h"

namespace {

// An IO without a parent module gets kNoModule (255), which matches none of the module types that
// isIoTypeCompatible treats specially.
int moduleTypeOf(const QBaseIo &io)
{
    const QBaseModule *module = io.getParentModule();
    return module ? int(module->getModuleType()) : MyVoiceAssistantIoConfig::kNoModule;
}

void appendIfOffered(QList<MyVoiceAssistantIoConfig> &rows, QBaseIo *io)
{
    if (!io || !MyVoiceAssistantIoConfig::isIoTypeCompatible(io->getTypeIo(), moduleTypeOf(*io)))
        return;
    rows.append(MyVoiceAssistantIoConfig(MyAbstractObject(io), *io->getParamVoiceControl()));
}

// Copies the row's settings into the object; true when that changed it.
template <typename Object> bool copyInto(Object *object, const MyParamVoiceControl &param)
{
    // Comparing first keeps an unchanged object from being written and reported as changed. The
    // comparison is with what the object holds now, not with what the table loaded.
    if (!object || *object->getParamVoiceControl() == param)
        return false;
    object->setParamVoiceControl(param);
    return true;
}

// Gives IOs, variables and system variables as one base type so that writeBack can treat them
// alike. A scene yields null here and is therefore handled separately by the caller.
QBaseIo *ioOf(const MyAbstractObject &object)
{
    switch (object.getType()) {
    case MyAbstractObject::KindIo:
        return object.getIo();
    case MyAbstractObject::KindVariable:
        return object.getVariable();
    case MyAbstractObject::KindVarSys:
        return object.getVarSys();
    default:
        return nullptr;
    }
}

} // namespace

// The unnamed bool only tells this constructor apart from the public one with the same other
// parameters. m_holder is created first because the label, table and button box take it as their
// parent. Window flags of 0 are what make the form embedded.
MyVoiceAssistantIoConfigForm::MyVoiceAssistantIoConfigForm(QWidget *parent, MyOifManager *oif,
                                                           Qt::WindowFlags flags, bool)
    : QDialog(parent, flags),
      m_holder(new QWidget(this)),
      m_lbCloudWarn(new QLabel(m_holder)),
      m_table(new MyVoiceAssistantIoConfigTable(m_holder)),
      m_buttonBox(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, m_holder)),
      m_oif(oif),
      m_embedded(flags == Qt::WindowFlags())
{
    // a dialog is always made a window; embedded, the form is a plain part
    // of its host's tab
    if (m_embedded)
        setWindowFlags(Qt::Widget);
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MyVoiceAssistantIoConfigForm"));
    resize(800, 480);
    setWindowTitle(tr("Configuration of voice assistant"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_holder);
    auto *layout = new QVBoxLayout(m_holder);
    m_lbCloudWarn->setObjectName(QStringLiteral("lbCloudWarn"));
    m_lbCloudWarn->setStyleSheet(QStringLiteral("QLabel {color:red}"));
    m_lbCloudWarn->setWordWrap(true);
    m_table->setObjectName(QStringLiteral("voiceAssistWidget"));
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(m_lbCloudWarn);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_buttonBox);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &MyVoiceAssistantIoConfigForm::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &MyVoiceAssistantIoConfigForm::reject);
    // This comes last because it hides, disables or relabels the widgets made above. The rows are
    // loaded afterwards by the public constructors, so a locked table still receives its rows.
    checkCloudState();
}

MyVoiceAssistantIoConfigForm::MyVoiceAssistantIoConfigForm(QWidget *parent, MyOifManager *oif,
                                                           const QList<MyVoiceAssistantIoConfig> &rows,
                                                           Qt::WindowFlags flags)
    : MyVoiceAssistantIoConfigForm(parent, oif, flags, true)
{
    m_table->setIoConfigList(rows);
}

MyVoiceAssistantIoConfigForm::MyVoiceAssistantIoConfigForm(QWidget *parent, MyOifManager *oif,
                                                           const QList<QBaseIo *> &ios, Qt::WindowFlags flags)
    : MyVoiceAssistantIoConfigForm(parent, oif, flags, true)
{
    m_table->setIoConfigList(rowsOfIos(ios));
}

MyVoiceAssistantIoConfigForm::MyVoiceAssistantIoConfigForm(QWidget *parent, MyOifManager *oif,
                                                           Qt::WindowFlags flags)
    : MyVoiceAssistantIoConfigForm(parent, oif, flags, true)
{
    // Without an installation manager the table is simply left without rows.
    if (m_oif)
        m_table->setIoConfigList(rowsOfInstallation(*m_oif));
}

MyVoiceAssistantIoConfigForm::~MyVoiceAssistantIoConfigForm()
{
    // Deletes the label, table and button box along with the holder. A deleted QObject leaves its
    // parent's child list, so the base destructor does not delete it a second time.
    delete m_holder;
}

QList<MyVoiceAssistantIoConfig> MyVoiceAssistantIoConfigForm::rowsOfIos(const QList<QBaseIo *> &ios)
{
    QList<MyVoiceAssistantIoConfig> rows;
    for (QBaseIo *io : ios)
        appendIfOffered(rows, io);
    return rows;
}

// Scenes are always offered; IOs only where their type may be on their module.
QList<MyVoiceAssistantIoConfig> MyVoiceAssistantIoConfigForm::rowsOfInstallation(const MyOifManager &oif)
{
    QList<MyVoiceAssistantIoConfig> rows;
    for (QAmbScene *scene : oif.getAllAmbScenes()) {
        if (scene)
            rows.append(MyVoiceAssistantIoConfig(MyAbstractObject(scene), *scene->getParamVoiceControl()));
    }
    // Missing modules are skipped here, and missing IOs inside appendIfOffered.
    for (const QBaseModule *module : oif.getModuleList()) {
        if (!module)
            continue;
        for (int i = 0; i < module->getIoCount(); ++i)
            appendIfOffered(rows, module->getIo(i));
    }
    return rows;
}

void MyVoiceAssistantIoConfigForm::checkCloudState()
{
    // The form filters its own events, so eventFilter sees a key before QDialog handles it. This
    // is installed before the early return below because Escape must be caught with or without
    // cloud access.
    installEventFilter(this);
    if (m_embedded)
        m_buttonBox->hide();
    QString message;
    // Testing m_oif first protects the dereference. With a null m_oif the check is not made,
    // message stays empty and the form is locked as it is when access fails.
    if (m_oif && Utils::checkCloudAccess(*m_oif, message)) {
        m_lbCloudWarn->hide();
        return;
    }
    m_lbCloudWarn->setText(message);
    m_lbCloudWarn->show();
    m_table->setEnabled(false);
    m_table->setToolTip(message);
    setToolTip(message);
    // Only Ok is disabled; Cancel still closes the dialog.
    m_buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
}

bool MyVoiceAssistantIoConfigForm::eventFilter(QObject *watched, QEvent *event)
{
    // QDialog answers Escape with reject(), which would hide the embedded form inside its host.
    // Accepting the event and returning true also stops the key from travelling on to the parent
    // widgets.
    if (m_embedded && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        event->accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool MyVoiceAssistantIoConfigForm::writeBack()
{
    bool changed = false;
    for (const MyVoiceAssistantIoConfig &row : m_table->getIoConfigHash()) {
        const MyAbstractObject &object = row.getAbstractObject();
        const MyParamVoiceControl &param = row.getParamVoiceControl();
        // The operator |= evaluates its right side even when changed is already true, so later
        // rows are still copied. A short-circuiting "changed \|\| copyInto(...)" would stop
        // writing after the first change.
        if (object.getType() == MyAbstractObject::KindScene)
            changed |= copyInto(object.getScene(), param);
        else
            changed |= copyInto(ioOf(object), param);
    }
    return changed;
}

void MyVoiceAssistantIoConfigForm::takeEditsFrom(const MyVoiceAssistantIoConfigForm &earlier)
{
    m_table->takeEditsFrom(*earlier.m_table);
}

void MyVoiceAssistantIoConfigForm::accept()
{
    // writeBack() must stay on the left of the &&: in the other order, a null m_oif would keep the
    // settings from being written at all.
    if (writeBack() && m_oif)
        m_oif->setModified(true);
    QDialog::accept();
}
