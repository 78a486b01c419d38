// The run-time error classes. Every failure of the program travels as one of these (or as a
// class derived from Exception) up to the application's error box, which shows what() as it is.
#pragma once

#include <exception>
#include <string>

namespace RunTime {

class Exception : public std::exception {
public:
    explicit Exception(std::string Message);
    const char* what() const noexcept override;

private:
    std::string FMessage;
};

class ERangeError : public Exception {
public:
    ERangeError();
};

class EIntOverflow : public Exception {
public:
    EIntOverflow();
};

class EInvalidOp : public Exception {
public:
    EInvalidOp();
};

class EZeroDivide : public Exception {
public:
    EZeroDivide();
};

class EOverflow : public Exception {
public:
    EOverflow();
};

class EOutOfMemory : public Exception {
public:
    EOutOfMemory();
};

} // namespace RunTime
