#ifndef MYTEMPERATURESENSORPROFILEVIEW_H
#define MYTEMPERATURESENSORPROFILEVIEW_H

#include <QListView>
#include <QMenu>
#include <functional>

class MyOifManager;
class MyTemperatureMimeData;
class MyTemperatureSensorProfileModel;
class MyTemperatureSensorWindow;

// The profile list of the sensor window: a left press drags the selected
// profile towards the drop frames.
class MyTemperatureSensorProfileView : public QListView
{
    Q_OBJECT
public:
    explicit MyTemperatureSensorProfileView(QWidget *parent = nullptr);

    void setSensorWindow(MyTemperatureSensorWindow *window) { m_window = window; }
    void setOifManager(MyOifManager *oif) { m_oif = oif; }
    QAction *getGoToProfilesAction() const { return m_goTo; }
    QMenu *getMenu() { return &m_menu; }
    MyTemperatureSensorProfileModel *getProfileModel() const;
    // Throws NoSelectedProfile with an empty selection.
    int getSelectedProfileId() const;
    // Runs the drag in place of QDrag::exec, whose nested loop a test cannot
    // drive; the payload is deleted afterwards.
    void setDragRunner(std::function<void(MyTemperatureMimeData *)> runner) { m_dragRunner = std::move(runner); }

public slots:
    void cb_action_context_menu_requested(const QPoint &pos);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    // Runs the drag; a test replaces it to drop without the nested loop.
    virtual void runDrag(MyTemperatureMimeData *payload);

private:
    MyTemperatureSensorWindow *m_window = nullptr;
    MyOifManager *m_oif = nullptr;
    QMenu m_menu;
    QAction *m_goTo = nullptr;
    std::function<void(MyTemperatureMimeData *)> m_dragRunner;
};

#endif // MYTEMPERATURESENSORPROFILEVIEW_H
