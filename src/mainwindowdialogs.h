#ifndef MAINWINDOWDIALOGS_H
#define MAINWINDOWDIALOGS_H

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QString>

#include <memory>

#include "Widgets/myinputcheckdialog.h"
#include "userprompts.h"

// Every question, box and file dialog of the main window goes through this,
// so a test answers for the user and the window never blocks in a box it
// cannot drive.
class MainWindowDialogs : public UserPrompts {
public:
    virtual void information(QWidget *parent, const QString &title, const QString &text) = 0;
    virtual void critical(QWidget *parent, const QString &title, const QString &text) = 0;
    virtual void warning(QWidget *parent, const QString &title, const QString &text) = 0;
    // The telling boxes of the tool dialogs go through the three above.
    void tell(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
              const QString &details = QString()) override
    {
        const QString shown = details.isEmpty() ? text : text + QLatin1Char('\n') + details;
        if (icon == QMessageBox::Critical)
            critical(parent, title, shown);
        else if (icon == QMessageBox::Warning)
            warning(parent, title, shown);
        else
            information(parent, title, shown);
    }
    // A warning with an informative line, and `details` behind the box's
    // details button.
    virtual void warningWithDetails(QWidget *parent, const QString &title, const QString &text,
                                    const QString &informative, const QString &details)
    {
        warning(parent, title, text + QStringLiteral("\n\n") + informative + QStringLiteral("\n\n") + details);
    }
    virtual QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                                    const QString &filter) = 0;
    // A box with the given buttons; the index of the one clicked, -1 when
    // the box was closed otherwise.
    virtual int choose(QWidget *parent, const QString &title, const QString &text, const QStringList &buttons) = 0;
    virtual QString getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir) = 0;
    virtual int getInt(QWidget *parent, const QString &title, const QString &label, int value, int min, int max,
                       bool *ok) = 0;
    virtual QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                    const QString &filter) = 0;
    // A help box with a "don't show again" check box; `checked` in and out.
    virtual void informationWithCheck(QWidget *parent, const QString &title, const QString &text,
                                      const QString &checkText, bool *checked)
    {
        Q_UNUSED(checkText)
        Q_UNUSED(checked)
        information(parent, title, text);
    }
    // A one-line text, starting from `text`; *ok false when cancelled.
    QString getText(QWidget *parent, const QString &title, const QString &label, const QString &text,
                    bool *ok) override
    {
        Q_UNUSED(parent)
        Q_UNUSED(title)
        Q_UNUSED(label)
        *ok = false;
        return text;
    }
    // A one-line text and a check box "checkText", `checked` in and out;
    // *ok false when cancelled.
    virtual QString getTextWithCheck(QWidget *parent, const QString &title, const QString &label,
                                     const QString &text, const QString &checkText, bool *checked, bool *ok)
    {
        Q_UNUSED(checkText)
        Q_UNUSED(checked)
        return getText(parent, title, label, text, ok);
    }
    // The master's login: user name and password in and out; false on Cancel.
    virtual bool askLogin(QWidget *parent, QString *user, QString *password, bool *remember)
    {
        Q_UNUSED(parent)
        Q_UNUSED(user)
        Q_UNUSED(password)
        Q_UNUSED(remember)
        return false;
    }
};

// The real boxes and dialogs.
class MessageBoxDialogs : public MainWindowDialogs {
public:
    // `fileDialogOptions` go to every file and folder dialog (the save
    // dialog is always Qt's own, see getSaveFileName).
    explicit MessageBoxDialogs(QFileDialog::Options fileDialogOptions = {})
        : m_fileDialogOptions(fileDialogOptions)
    {
    }
    QMessageBox::StandardButton ask(QWidget *parent, const QString &title, const QString &text,
                                    QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton) override
    {
        return QMessageBox::question(parent, title, text, buttons, defaultButton);
    }
    void information(QWidget *parent, const QString &title, const QString &text) override
    {
        QMessageBox::information(parent, title, text);
    }
    void critical(QWidget *parent, const QString &title, const QString &text) override
    {
        QMessageBox::critical(parent, title, text);
    }
    void warning(QWidget *parent, const QString &title, const QString &text) override
    {
        QMessageBox::warning(parent, title, text);
    }
    // The real box keeps the details behind its details button.
    void tell(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
              const QString &details = QString()) override
    {
        UserPrompts::tell(parent, icon, title, text, details);
    }
    void warningWithDetails(QWidget *parent, const QString &title, const QString &text, const QString &informative,
                            const QString &details) override
    {
        const std::unique_ptr<QMessageBox> box(detailedWarning(parent, title, text, informative, details));
        box->exec();
    }
    // The box warningWithDetails shows, for a test to look at.
    static QMessageBox *detailedWarning(QWidget *parent, const QString &title, const QString &text,
                                        const QString &informative, const QString &details)
    {
        auto *box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
        box->setInformativeText(informative);
        box->setDetailedText(details);
        return box;
    }
    QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                            const QString &filter) override
    {
        return QFileDialog::getOpenFileName(parent, caption, dir, filter, nullptr, m_fileDialogOptions);
    }
    int choose(QWidget *parent, const QString &title, const QString &text, const QStringList &buttons) override
    {
        QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, parent);
        QList<QAbstractButton *> added;
        for (const QString &label : buttons)
            added << box.addButton(label, QMessageBox::ActionRole);
        box.exec();
        return added.indexOf(box.clickedButton());
    }
    QString getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir) override
    {
        return QFileDialog::getExistingDirectory(parent, caption, dir,
                                                 QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks
                                                     | m_fileDialogOptions);
    }
    // The serial question: an information box with a "Serial" row above
    // its buttons.
    int getInt(QWidget *parent, const QString &title, const QString &label, int value, int min, int max,
               bool *ok) override
    {
        QMessageBox box(QMessageBox::Information, title, label, QMessageBox::Ok | QMessageBox::Cancel, parent,
                        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
        auto *spin = new QSpinBox(&box);
        spin->setRange(min, max);
        spin->setValue(value);
        auto *caption = new QLabel(QCoreApplication::translate("MainWindow", "Serial"), &box);
        caption->setObjectName(QStringLiteral("labelSerial"));
        caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        auto *row = new QHBoxLayout;
        row->addWidget(caption);
        row->addStretch();
        row->addWidget(spin);
        if (auto *grid = qobject_cast<QGridLayout *>(box.layout())) {
            const int last = grid->columnCount() - 1;
            const int serialRow = grid->rowCount();
            grid->addLayout(row, serialRow, last, Qt::AlignRight | Qt::AlignVCenter);
            // the buttons stay at the bottom
            for (int i = 0; i < grid->count(); ++i) {
                QWidget *widget = grid->itemAt(i)->widget();
                if (widget && widget->objectName().contains(QLatin1String("buttonbox"), Qt::CaseInsensitive)) {
                    grid->removeWidget(widget);
                    grid->addWidget(widget, serialRow + 1, last, 2, 1);
                    break;
                }
            }
        }
        const bool accepted = box.exec() == QMessageBox::Ok;
        if (ok)
            *ok = accepted;
        return accepted ? spin->value() : value;
    }
    // `dir` may end in the file name to select. The dialog adds the suffix
    // of the filter's first pattern to a name typed without one, so that its
    // replace question is about the file that will be written. A platform's
    // own dialog asks about the name as typed, before Qt adds the suffix:
    // the save dialog is Qt's own.
    QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                            const QString &filter) override
    {
        QFileDialog dialog(parent, caption, dir, filter);
        dialog.setOptions(m_fileDialogOptions | QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        const QRegularExpressionMatch suffix = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filter);
        if (suffix.hasMatch())
            dialog.setDefaultSuffix(suffix.captured(1));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    }
    void informationWithCheck(QWidget *parent, const QString &title, const QString &text, const QString &checkText,
                              bool *checked) override
    {
        QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
        auto *check = new QCheckBox(checkText, &box);
        check->setChecked(*checked);
        box.setCheckBox(check);
        box.exec();
        *checked = check->isChecked();
    }
    QString getText(QWidget *parent, const QString &title, const QString &label, const QString &text,
                    bool *ok) override
    {
        return RecordTextInput::getText(parent, title, label, text, ok);
    }
    QString getTextWithCheck(QWidget *parent, const QString &title, const QString &label, const QString &text,
                             const QString &checkText, bool *checked, bool *ok) override
    {
        MyInputCheckDialog dialog(parent, title, label, QLineEdit::Normal, text, checkText, *checked);
        *ok = dialog.exec() == QDialog::Accepted;
        *checked = dialog.checkValue();
        return *ok ? dialog.textValue() : QString();
    }
    bool askLogin(QWidget *parent, QString *user, QString *password, bool *remember) override;

private:
    QFileDialog::Options m_fileDialogOptions;
};

#endif // MAINWINDOWDIALOGS_H
