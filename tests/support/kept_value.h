// A variable of the process as a test found it, put back when the keeper
// ends: a program started earlier in the process (or a suite before) has set
// it, and the suites after the test go on with what it held. Setting it to
// a default instead would hand those suites a state the program never had.
#pragma once

template <class T>
class Kept {
public:
    explicit Kept(T& variable) : variable(variable), found(variable) {}
    ~Kept() { variable = found; }
    Kept(const Kept&) = delete;
    Kept& operator=(const Kept&) = delete;

    const T& Found() const { return found; }

private:
    T& variable;
    T found;
};
