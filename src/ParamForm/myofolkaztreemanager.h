#ifndef MYOFOLKAZTREEMANAGER_H
#define MYOFOLKAZTREEMANAGER_H

#include <QCoreApplication>
#include <QMetaType>
#include <QString>

#include "globalclass/mycodeirclass.h"

class MyOifManager;
class QIrEmitIo;
class QIrEmitModule;
class QTreeWidget;
class QTreeWidgetItem;

// The record behind one item of the IR emitter's code tree: an output or one
// of its codes. The tree owns its records: whoever deletes an item deletes
// its record too.
class MyOfolkazBaseItem
{
public:
    enum Kind { KindIo = 0, KindCodeIr = 1 };
    // Items carry their record in column 0 under this role.
    static constexpr int kRole = Qt::UserRole + 1;

    virtual ~MyOfolkazBaseItem() = default;
    int getType() const { return m_kind; }
    virtual QString getDisplayText() const = 0;
    virtual QString getIcon() const = 0;

    static MyOfolkazBaseItem *of(const QTreeWidgetItem *item);
    // Deletes the children of `item` with their records, depth first.
    static void deleteChildren(QTreeWidgetItem *item);
    // Deletes `item`, its children and all their records.
    static void deleteItem(QTreeWidgetItem *item);

protected:
    explicit MyOfolkazBaseItem(int kind) : m_kind(kind) {}

private:
    int m_kind;
};
Q_DECLARE_METATYPE(MyOfolkazBaseItem *)

class MyOfolkazItemIo : public MyOfolkazBaseItem
{
public:
    explicit MyOfolkazItemIo(QIrEmitIo *io) : MyOfolkazBaseItem(KindIo), m_io(io) {}
    QIrEmitIo *getIo() const { return m_io; }
    QString getDisplayText() const override;
    QString getIcon() const override;

private:
    QIrEmitIo *m_io;
};

class MyOfolkazItemCodeIr : public MyOfolkazBaseItem
{
public:
    explicit MyOfolkazItemCodeIr(const MyCodeIrClass &code) : MyOfolkazBaseItem(KindCodeIr), m_code(code) {}
    MyCodeIrClass getCode() const { return m_code; }
    void setButtonType(int type) { m_code.setButtonKind(quint16(type)); }
    void setName(const QString &name) { m_code.setName(name); }
    QString getDisplayText() const override { return m_code.getName(); }
    QString getIcon() const override;

private:
    MyCodeIrClass m_code;
};

// Draws the IR emitter's three outputs with their codes into a tree and adds
// codes under an output. It keeps no item of its own.
class MyOfolkazTreeManager
{
    Q_DECLARE_TR_FUNCTIONS(MyOfolkazTreeManager)
public:
    MyOfolkazTreeManager(QIrEmitModule *module, QTreeWidget *tree, MyOifManager *installation);

    void AddIrCode(MyOfolkazBaseItem *output, MyCodeIrClass code);

private:
    void draw();
    static QTreeWidgetItem *codeItem(const MyCodeIrClass &code);

    QIrEmitModule *m_module;
    QTreeWidget *m_tree;
    MyOifManager *m_installation;
};

#endif // MYOFOLKAZTREEMANAGER_H
