#include "dictionary/progress/ProgressScope.h"

#include <QProgressBar>

#include "dictionary/progress/ProgressForm.h"
#include "foundation/Global.h"

TProgressScope::TProgressScope(const QString& Caption)
{
    ProgressCancelled = false;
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
