// A system library loaded when it is first needed rather than at start, by its soname, and its
// functions found by name: a program that never needs it never loads it.
#pragma once

class SystemLibrary {
  public:
    // Loads the library of `soname` ("libfreetype.so.6"), kept for the life of the process.
    explicit SystemLibrary(const char* soname);
    bool Loaded() const { return Handle != nullptr; }
    // Sets `function` to the library's function `name`; whether it has one.
    template <class Function>
    bool Find(Function& function, const char* name) const {
        function = reinterpret_cast<Function>(Symbol(name));
        return function != nullptr;
    }
    // Find for each function and the name after it: whether the library has them all.
    template <class Function, class... Rest>
    bool FindAll(Function& function, const char* name, Rest&... rest) const {
        if (!Find(function, name)) {
            return false;
        }
        if constexpr (sizeof...(rest) > 0) {
            return FindAll(rest...);
        }
        return true;
    }

  private:
    void* Symbol(const char* name) const;
    void* Handle;
};
