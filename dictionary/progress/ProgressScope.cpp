#include "dictionary/progress/ProgressScope.h"

#include <QApplication>
#include <QProgressBar>

#include "dictionary/progress/ProgressForm.h"
#include "foundation/Global.h"

TProgressScope::TProgressScope(const QString& Caption)
{
    ProgressCancelled = false;
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    m_form = GetProgressForm();
    m_form->setWindowTitle(Caption);
    m_form->prbProgress->setValue(0);
    const QRect bounds = MainFormServices().MainFormBounds();
    m_form->ShowProgressCentered(bounds.left(), bounds.top(), bounds.width(), bounds.height());
}

TProgressScope::~TProgressScope()
{
    if (m_form)
        m_form->hide();
    FreeProgressForm();
}

bool TProgressScope::Report(int Percent)
{
    if (m_form)
        m_form->SetProgress(Percent, true);
    return !ProgressCancelled;
}
