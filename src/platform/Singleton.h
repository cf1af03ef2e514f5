#pragma once

#include <QtGlobal>

/// Makes the one living `T` reachable through `T::Instance()`. It doesn't own it: the object that
/// `main` or a test fixture builds does, so each test starts afresh.
template<typename T>
class Singleton
{
    Q_DISABLE_COPY_MOVE(Singleton)

public:
    static T &Instance()
    {
        if (!s_instance)
            qFatal("%s: there is no instance", Q_FUNC_INFO);
        return static_cast<T &>(*s_instance);
    }

    static bool hasInstance() { return s_instance != nullptr; }

protected:
    Singleton()
    {
        if (s_instance)
            qFatal("%s: there is an instance already", Q_FUNC_INFO);
        s_instance = this;
    }

    ~Singleton() { s_instance = nullptr; }

private:
    static inline Singleton *s_instance = nullptr;
};
