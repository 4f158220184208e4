#ifndef IMGIMPORTJOB_H
#define IMGIMPORTJOB_H

#include <QRunnable>
#include <QStringList>

class ImgListModel;

// Writes an accepted image list on a worker thread: the database pass, then
// the file pass. It owns the list from the hand-over on and deletes it.
class ImgImportJob : public QRunnable {
public:
    explicit ImgImportJob(ImgListModel *model);
    ~ImgImportJob() override;
    void run() override;

    // The images whose import failed, by name (after `run`).
    QStringList failedImages() const { return m_failed; }

private:
    ImgListModel *m_model;
    QStringList m_failed;
};

#endif // IMGIMPORTJOB_H
