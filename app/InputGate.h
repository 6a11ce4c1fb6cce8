#pragma once

#include <QObject>

// While closed, throws away the user's input to every window of the program, and refuses to close
// them. Qt's own way (a loop that excludes user input) only holds input back and delivers it
// afterwards, to whatever page is in front by then.
class InputGate : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;
    ~InputGate() override;

    void close(); // closes may nest: the gate opens at the last open()
    void open();
    bool isClosed() const { return m_closed > 0; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int m_closed = 0;
};

// Closes a gate for as long as it lives.
class ClosedGate {
  public:
    explicit ClosedGate(InputGate& gate) : m_gate(gate) { m_gate.close(); }
    ~ClosedGate() { m_gate.open(); }
    ClosedGate(const ClosedGate&) = delete;
    ClosedGate& operator=(const ClosedGate&) = delete;

  private:
    InputGate& m_gate;
};
