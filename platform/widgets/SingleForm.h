#pragma once
// The holder of a window the program has at most one of: created by the
// getter on first use, released deferred (the next getter call makes a new
// one), and freed at shutdown if still held. A window that closes and
// deletes itself empties the holder too.
#include <QPointer>

template <typename TForm>
class TSingleForm {
public:
    TForm* Get()
    {
        if (!m_form)
            m_form = new TForm();
        return m_form;
    }
    // The window when one is held, else null; makes none.
    TForm* Existing() const { return m_form.data(); }
    // Hides the window, frees it once pending events are handled and
    // forgets it at once.
    void Release()
    {
        TForm* form = m_form.data();
        m_form.clear();
        if (form) {
            form->hide();
            form->deleteLater();
        }
    }
    // Shutdown: destroys the window at once.
    void Free() { delete m_form.data(); }
    bool Exists() const { return !m_form.isNull(); }

private:
    QPointer<TForm> m_form;
};
