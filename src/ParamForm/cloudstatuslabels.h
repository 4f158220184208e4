#ifndef CLOUDSTATUSLABELS_H
#define CLOUDSTATUSLABELS_H

class MyCloudStatus;
class QLabel;

// The "Cloud" box of an IP module's status page: three state icons and four
// texts. The texts come from the module: they are shown as plain text.
struct CloudStatusLabels {
    QLabel *enabled;
    QLabel *registered;
    QLabel *connected;
    QLabel *name;
    QLabel *uid;
    QLabel *installId;
    QLabel *info;

    // Every dialog with the box names its labels alike.
    template <class Form> static CloudStatusLabels of(Form *ui)
    {
        return {ui->lbStatCfgCloudEnabled_State, ui->lbStatCfgCloudRegistered_State,
                ui->lbStatCfgCloudConnected_State, ui->lbStatCfgCloudName_State,
                ui->lbStatCfgCloudUid_State,     ui->lbStatCfgCloudIid_State,
                ui->lbStatCfgCloudInfo_State};
    }

    void show(const MyCloudStatus &status) const;
};

#endif // CLOUDSTATUSLABELS_H
