// Random conditions on the employees, as an administrator who mistypes, or a hostile one, writes
// them for the server: every shape that the server reads, and many that it refuses.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/chance.h"

namespace nomina {

class ConditionWriter {
 public:
  explicit ConditionWriter(Chance& chance) : chance_{chance} {}

  // A condition on EMP's rows.
  std::string Next();

  enum class Type { Text, Number, Date };
  struct Column {
    std::string name;
    Type type;
  };
  // What a FROM names: a table or a derived one, and the columns it offers.
  struct Source {
    std::string from;
    std::vector<Column> columns;
  };

 private:
  // Where a name is looked for: the source under a qualifier, then the scopes around it.
  struct Scope {
    const Source* source;
    std::string qualifier;
    const Scope* outer = nullptr;
  };
  // A value, and whether a column, a cast or a typed argument settles its type; a literal alone
  // is of no type until it meets one.
  struct Value {
    std::string sql;
    bool settled;
    bool column = false;  // A column's own text, which both servers compare without its end blanks
  };

  std::string Test(const Scope& scope, int depth);
  std::string Comparison(const Scope& scope, int depth);
  std::string Like(const Scope& scope, int depth);
  std::string In(const Scope& scope, int depth);
  std::string NoTest(const Scope& scope, int depth);

  Value Of(Type type, const Scope& scope, int depth);
  Value TextValue(const Scope& scope, int depth);
  Value NumberValue(const Scope& scope, int depth);
  Value DateValue(const Scope& scope, int depth);
  Value Case(Type type, const Scope& scope, int depth);
  Value Settled(Type type, const Scope& scope, int depth);
  // A value of the other type, to meet one of the type.
  Value Meeting(Type type, Type other, const Scope& scope, int depth);
  Value ColumnOf(Type type, const Scope& scope);
  std::string Literal(Type type);
  // A sub-select of one column of the type, over a source of its own inside the scope.
  std::string Select(Type type, const Scope& scope, int depth, bool aggregate);
  Scope Inner(const Scope& scope, const Source*& source);

  Type AnyType();
  Type OtherType(Type type);
  // The word in any case, and the blank between words: one, several, a line or a comment.
  std::string Word(std::string_view word);
  std::string Blank();
  std::string From(const Source& source, const std::string& name);
  std::string Call(std::string_view function, const std::vector<std::string>& arguments);

  Chance& chance_;
  int aliases_ = 0;
};

}  // namespace nomina
