#pragma once

#include "core/screens/Program.h"
#include "desktop/DesktopView.h"
#include "desktop/KeyStamp.h"
#include "script/Seconds.h"
#include "support/FakePorts.h"

#include <QCoreApplication>

#include <stdexcept>
#include <string>
#include <vector>

namespace quillet::testing {

// A counter that moves on at every reading, each step longer than the one before,
// so that two readings are never the same distance apart as two others.
class SteppingCounter : public TickCounter {
public:
    std::int64_t ticks() override {
        m_step += 1'001;
        m_now += m_step;
        readings.push_back(m_now);
        return m_now;
    }
    std::int64_t ticksPerSecond() override { return script::countsPerSecond; }

    std::vector<std::int64_t> readings;

private:
    std::int64_t m_now = 0;
    std::int64_t m_step = 1'234'567;
};

// The desktop program's key stamping over a stepping counter, watching every key
// press of the application while it lives.
struct KeyStamping {
    KeyStamping() { QCoreApplication::instance()->installEventFilter(&filter); }
    ~KeyStamping() { QCoreApplication::instance()->removeEventFilter(&filter); }
    KeyStamping(const KeyStamping&) = delete;
    KeyStamping& operator=(const KeyStamping&) = delete;

    SteppingCounter live;
    StampedCounter counter{live};
    KeyStampFilter filter{live, counter};
};

// The program and its windows over fake ports, with the key stamping of the desktop program.
struct DesktopUnderTest : MemoryPorts {
    DesktopUnderTest() { view.attach(program); }

    // Enter Program, answering No, up to the first registration.
    void startFirstRegistration() {
        program.start();
        answers.queue(Answer::No);
        view.click(program.form5(), program.form5().Enter);
    }

    // The first registration with its first timed entry next: the two entries
    // before it, which are never timed, are made.
    void startFirstRegistrationTimed() {
        startFirstRegistration();
        Form1& form1 = program.form1();
        for (int entry = 0; entry < 2; ++entry) {
            for (TextBox* field : {&form1.Text1, &form1.Text2, &form1.Text3})
                program.setText(form1, *field, "untimed");
            view.click(form1, form1.AcceptBut);
        }
    }

    FormWindow& window(const Form& form) {
        FormWindow* window = view.window(form);
        if (window == nullptr)
            throw std::logic_error("no window for " + form.name());
        return *window;
    }

    KeyStamping stamping;
    DesktopView view;
    Platform platform{platformWith(stamping.counter, view)};
    Program program{platform};
};

} // namespace quillet::testing
