#pragma once

#include <QByteArray>

#include <memory>

/// What a fuzzer feeds. It is made once, and takes every input of the run.
class FuzzTarget
{
public:
    virtual ~FuzzTarget() = default;
    virtual void feed(const QByteArray &input) = 0;
};

/// Each fuzzer defines this.
std::unique_ptr<FuzzTarget> makeFuzzTarget();
