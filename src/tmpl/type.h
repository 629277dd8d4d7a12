// Registration of C++ record types, so templates can reach their fields
// and methods by name. Register each type once, before its first use,
// for example from a function guarded by std::call_once:
//
//   tmpl::Type<Model>("model.Model")
//       .Field("ModelName", &Model::ModelName)
//       .Method("PrimaryKeys", &Model::PrimaryKeys)      // no arguments
//       .Method("Index", &AttributeCollection::Index)    // with arguments
//       .Method("Plural", [](const Model& m) { return Plural(m.ModelName); });
//
// A field is read (never called); a method is called, with the template's
// arguments converted to its parameters (see convert.h). Types with size()
// and operator[] (std::vector and alike) are collections on their own:
// templates range over them and `len`/`index`/`slice` work; a type that
// holds its list registers it with Sequence. A type may embed
// another (Embed), answering for that type's members it lacks itself, as
// Go's embedded fields do. Registering a name again replaces the member.
// Registration is not synchronised with execution: finish it first.
#pragma once

#include <string>
#include <string_view>

#include "tmpl/convert.h"

namespace tmpl {

template <typename T>
class Type {
 public:
  Type() : info_(TypeOf<T>()) {}
  // Also sets the name shown by %T and in error messages.
  explicit Type(std::string name) : Type() { info_.name = std::move(name); }

  // A data member, of T or of a base class of T.
  template <typename C, typename M>
    requires(std::is_base_of_v<C, T> && !std::is_function_v<M>)
  Type& Field(std::string_view name, M C::*member) {
    Member m;
    m.field = [member](const Value& self) {
      const T& obj = *static_cast<const T*>(self.object());
      return ValueOf<std::remove_cv_t<M>>::Ref(obj.*member, self.owner());
    };
    return AddField(name, std::move(m));
  }

  // A computed field: `get(const T&)` returns its value.
  template <typename F>
    requires std::is_invocable_v<F, const T&>
  Type& Field(std::string_view name, F get) {
    Member m;
    m.field = [get = std::move(get)](const Value& self) {
      const T& obj = *static_cast<const T*>(self.object());
      using R = std::invoke_result_t<F, const T&>;
      if constexpr (std::is_lvalue_reference_v<R>) {
        return ValueOf<std::remove_cvref_t<R>>::Ref(get(obj), self.owner());
      } else {
        return ValueOf<std::remove_cvref_t<R>>::Make(get(obj), self.owner());
      }
    };
    return AddField(name, std::move(m));
  }

  // A const member function of T or of a base class of T.
  template <typename C, typename R, typename... A>
    requires std::is_base_of_v<C, T>
  Type& Method(std::string_view name, R (C::*method)(A...) const) {
    return Method(name, [method](const T& self, A... args) -> R {
      return (self.*method)(std::forward<A>(args)...);
    });
  }
  template <typename C, typename R, typename... A>
    requires std::is_base_of_v<C, T>
  Type& Method(std::string_view name, R (C::*method)(A...) const noexcept) {
    return Method(name, [method](const T& self, A... args) -> R {
      return (self.*method)(std::forward<A>(args)...);
    });
  }
  // A method as a callable whose first parameter is the receiver (const T&).
  template <typename F>
    requires(!std::is_member_function_pointer_v<F>)
  Type& Method(std::string_view name, F fn) {
    Member m;
    m.method = Func(std::move(fn));
    info_.members[std::string(name)] = std::move(m);
    return *this;
  }

  // Prints the record as this text (Go's String method).
  template <typename F>
  Type& String(F to_string) {
    info_.stringer = [to_string = std::move(to_string)](const Value& self) -> std::string {
      const T& obj = *static_cast<const T*>(self.object());
      if constexpr (std::is_member_function_pointer_v<F>) {
        return std::string((obj.*to_string)());
      } else {
        return std::string(to_string(obj));
      }
    };
    return *this;
  }

  // Answers for the members of the embedded record `member` (a record, a
  // pointer or a shared pointer to one).
  template <typename C, typename M>
    requires std::is_base_of_v<C, T>
  Type& Embed(M C::*member) {
    info_.embedded.push_back([member](const Value& self) {
      const T& obj = *static_cast<const T*>(self.object());
      return ValueOf<std::remove_cv_t<M>>::Ref(obj.*member, self.owner());
    });
    return *this;
  }
  // Answers for the members of the base class B.
  template <typename B>
    requires std::is_base_of_v<B, T>
  Type& Embed() {
    info_.embedded.push_back([](const Value& self) {
      const T& obj = *static_cast<const T*>(self.object());
      return Value::Record(static_cast<const B*>(&obj), &TypeOf<B>(), self.owner());
    });
    return *this;
  }

  // Makes the record a collection of the elements of `elements(const T&)`,
  // which returns a reference to an indexable container it holds (for a
  // type that wraps its list instead of being one).
  template <typename F>
    requires std::is_lvalue_reference_v<std::invoke_result_t<F, const T&>>
  Type& Sequence(F elements) {
    using C = std::remove_cvref_t<std::invoke_result_t<F, const T&>>;
    using Elem = std::remove_cvref_t<decltype(std::declval<const C&>()[size_t{0}])>;
    info_.seq_len = [elements](const void* object) -> size_t {
      return elements(*static_cast<const T*>(object)).size();
    };
    info_.seq_at = [elements](const Value& self, size_t i) -> Value {
      return ValueOf<Elem>::Ref(elements(*static_cast<const T*>(self.object()))[i], self.owner());
    };
    return *this;
  }

  const TypeInfo& info() const { return info_; }

 private:
  Type& AddField(std::string_view name, Member m) {
    auto [it, inserted] = info_.members.insert_or_assign(std::string(name), std::move(m));
    if (inserted) info_.field_order.emplace_back(name);
    return *this;
  }

  TypeInfo& info_;
};

}  // namespace tmpl
