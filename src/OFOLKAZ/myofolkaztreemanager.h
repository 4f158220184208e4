#ifndef MYOFOLKAZTREEMANAGER_H
#define MYOFOLKAZTREEMANAGER_H

#include <QCoreApplication>
#include <QIcon>
#include <QList>
#include <QMetaType>
#include <QString>

#include "globalclass/mycodeirclass.h"

class MyOifManager;
class QBaseModule;
class QIrEmitIo;
class QTreeWidget;
class QTreeWidgetItem;

// The object behind one entry of the IR emitter's code tree: an emitter
// output or one of its codes. The entries own their objects: whoever
// deletes an entry deletes its object too.
class MyOfolkazBaseItem
{
public:
    enum Kind { KindIo = 0, KindCodeIr = 1 };
    // Entries carry their object in column 0 under this role.
    static constexpr int kRole = Qt::UserRole + 1;

    explicit MyOfolkazBaseItem(MyOfolkazBaseItem *parent) : m_parent(parent) {}
    virtual ~MyOfolkazBaseItem() = default;
    virtual QString getText() const;
    virtual QIcon getIcon() const;
    int getType() const { return m_type; }
    MyOfolkazBaseItem *getParent() const { return m_parent; }

    // The object of an entry; null when its role holds none.
    static MyOfolkazBaseItem *of(const QTreeWidgetItem *entry);
    // Deletes the children of `entry` with their objects, depth first.
    static void deleteChildren(QTreeWidgetItem *entry);
    // Deletes `entry`, its children and all their objects.
    static void deleteItem(QTreeWidgetItem *entry);

protected:
    int m_type = KindIo;

private:
    MyOfolkazBaseItem *m_parent;
};
Q_DECLARE_METATYPE(MyOfolkazBaseItem *)

class MyOfolkazItemIo : public MyOfolkazBaseItem
{
public:
    MyOfolkazItemIo(MyOfolkazBaseItem *parent, QIrEmitIo *io);
    QIrEmitIo *getIo() const { return m_io; }
    QString getText() const override;
    QIcon getIcon() const override;

private:
    QIrEmitIo *m_io;
};

// Holds its own copy of the code: the dialog edits it and writes it back
// on acceptance.
class MyOfolkazItemCodeIr : public MyOfolkazBaseItem
{
public:
    MyOfolkazItemCodeIr(MyOfolkazBaseItem *parent, const MyCodeIrClass &code);
    MyCodeIrClass getCodeIr() const { return m_code; }
    void setName(const QString &name) { m_code.setName(name); }
    void setButtonKind(quint16 kind) { m_code.setButtonKind(kind); }
    QString getText() const override { return m_code.getName(); }
    QIcon getIcon() const override;

private:
    MyCodeIrClass m_code;
};

// Fills a tree with the IR emitter outputs of a module, each with the codes
// the installation holds for it, and adds learned codes under an output.
class MyOfolkazTreeManager
{
public:
    MyOfolkazTreeManager(QBaseModule *module, QTreeWidget *tree, MyOifManager *installation);

    void redrawTree();
    void AddIrCode(MyOfolkazBaseItem *parent, MyCodeIrClass code);
    QTreeWidgetItem *findTopLevelItem(MyOfolkazBaseItem *item) const;
    void clearTree();

private:
    static QTreeWidgetItem *entryFor(MyOfolkazBaseItem *item);

    QBaseModule *m_module;
    QTreeWidget *m_tree;
    MyOifManager *m_installation;
    QList<MyOfolkazBaseItem *> m_emitters; // owned by their entries
};

#endif // MYOFOLKAZTREEMANAGER_H
