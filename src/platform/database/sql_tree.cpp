/*
 * Reads tokens into a tree of statements, queries and expressions by recursive descent, and
 * refuses with a DataError what it doesn't know. The parser holds one position that only moves
 * forward, looking a token or two ahead where it must choose. Expressions go down from the loosest
 * binding to the tightest: Expression (OR), Conjunction, Negation, Predicate, Arithmetic, Unary
 * and Primary, which starts again at Expression inside parentheses. ParseStatement and
 * ParseCondition build trees; WrittenCondition only checks the tokens of a condition and returns
 * them as text.
 */
#include "platform/database/sql_tree.h"

#include <algorithm>
#include <utility>

#include "platform/database/error.h"
#include "platform/values/text.h"

namespace nomina {
namespace {

using Kind = SqlExpression::Kind;

[[noreturn]] void Refuse(const std::string& reason) {
  throw DataError{DataError::Kind::Rejected, reason};
}

// Words that end an expression or begin a clause, and so are never a column's name or an alias.
constexpr std::string_view kClauseWords[] = {
    "SELECT", "FROM",      "WHERE",   "GROUP",  "BY",      "HAVING",   "ORDER", "UNION",
    "EXCEPT", "INTERSECT", "JOIN",    "INNER",  "LEFT",    "RIGHT",    "FULL",  "OUTER",
    "CROSS",  "ON",        "AS",      "AND",    "OR",      "NOT",      "WHEN",  "THEN",
    "ELSE",   "END",       "ASC",     "DESC",   "SET",     "VALUES",   "INTO",  "IS",
    "IN",     "LIKE",      "BETWEEN", "ESCAPE", "COLLATE", "DISTINCT", "TOP",   "ALL",
    "ANY",    "SOME",      "EXISTS",  "NULL",   "CASE",    "WITH",     "APPLY", "OVER"};

// Delimited names don't count, so [FROM] can still be a column or an alias.
bool IsClauseWord(const Token& token) {
  return token.kind == Token::Kind::Word &&
         std::ranges::any_of(kClauseWords, [&](std::string_view word) { return token.Is(word); });
}

// The tokenizer has no kind for numbers: 12 is a word, and so is 12abc. This looks at the first
// digit only, and Number refuses the second.
bool IsNumberWord(const Token& token) {
  return token.kind == Token::Kind::Word && token.text.front() >= '0' && token.text.front() <= '9';
}

// Serves for one reading, as the position is never reset. It refers to the tokens without copying
// them, so they must outlive it.
class Parser {
 public:
  explicit Parser(const std::vector<Token>& tokens) : tokens_{tokens} {}

  SqlStatement Statement() {
    SqlStatement statement;
    if (Has("SELECT")) {
      statement.select = std::make_shared<SqlSelect>(Select());
    } else if (Skip("INSERT")) {
      statement.kind = SqlStatement::Kind::Insert;
      Skip("INTO");
      statement.table = Table(false);
      // A parenthesis after the table always opens the column list, so a SELECT in parentheses is
      // refused there for want of a name.
      if (Has("(")) {
        ++at_;
        do statement.columns.push_back(Name());
        while (Skip(","));
        Expect(")");
      }
      if (Skip("VALUES")) {
        do {
          Expect("(");
          statement.values.push_back(List());
          Expect(")");
        } while (Skip(","));
      } else {
        statement.select = std::make_shared<SqlSelect>(Select());
      }
    } else if (Skip("UPDATE")) {
      statement.kind = SqlStatement::Kind::Update;
      statement.table = Table(false);
      Expect("SET");
      // An UPDATE has a single row of values: columns[i] takes values[0][i].
      statement.values.emplace_back();
      do {
        statement.columns.push_back(ColumnName());
        Expect("=");
        statement.values.back().push_back(Expression());
      } while (Skip(","));
      if (Skip("WHERE")) statement.where = Expression();
    } else if (Skip("DELETE")) {
      statement.kind = SqlStatement::Kind::Delete;
      Skip("FROM");
      statement.table = Table(false);
      if (Skip("WHERE")) statement.where = Expression();
    } else {
      Refuse("No se conoce la instrucción.");
    }
    // Clauses stop silently at a token they don't know, so this is what refuses leftovers such as
    // a second WHERE.
    End();
    return statement;
  }

  SqlExpression Condition() {
    SqlExpression condition = Expression();
    End();
    return condition;
  }

 private:
  // Counts one level of nesting while it lives, and refuses one too many before the reader goes
  // down into it.
  class Nesting {
   public:
    explicit Nesting(int& depth) : depth_{depth} {
      if (++depth_ > kDeepestNesting) {
        // The destructor doesn't run for an object whose constructor throws, so the level is given
        // back here.
        --depth_;
        Refuse("La condición anida demasiados niveles.");
      }
    }
    ~Nesting() { --depth_; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

   private:
    int& depth_;
  };

  // Beyond the last token the answer is false, which lets callers look ahead without checking for
  // the end.
  bool Has(std::string_view word, std::size_t ahead = 0) const {
    return at_ + ahead < tokens_.size() && tokens_[at_ + ahead].Is(word);
  }
  bool Skip(std::string_view word) {
    if (!Has(word)) return false;
    ++at_;
    return true;
  }
  void Expect(std::string_view word) {
    if (!Skip(word)) Refuse("Falta " + std::string{word} + Near() + ".");
  }
  void End() const {
    if (at_ < tokens_.size()) Refuse("No se entiende " + tokens_[at_].text + ".");
  }
  std::string Near() const {
    return at_ < tokens_.size() ? " antes de " + tokens_[at_].text : " al final";
  }

  bool AtName(std::size_t ahead = 0) const {
    if (at_ + ahead >= tokens_.size()) return false;
    const Token& token = tokens_[at_ + ahead];
    if (token.kind == Token::Kind::Delimited) return true;
    // Both lists are needed: APPLY, for one, is a clause word here but isn't among the reserved
    // ones.
    return token.kind == Token::Kind::Word && !IsNumberWord(token) && !IsClauseWord(token) &&
           !IsReservedWord(token.text);
  }
  // The text keeps its delimiters, so the tree holds [a b] with its brackets.
  std::string Name() {
    if (!AtName()) Refuse("Falta un nombre" + Near() + ".");
    return tokens_[at_++].text;
  }
  // A column that an UPDATE assigns, perhaps with its table's name.
  std::string ColumnName() {
    // Only the last part is kept: T.C gives C, and the table's name isn't compared with the one
    // being updated.
    std::string name = Name();
    while (Skip(".")) name = Name();
    return name;
  }

  // Cores and operators stay in the order written: set_operators[i] stands between cores[i] and
  // cores[i + 1]. "A UNION ALL B EXCEPT C" gives three cores with "UNION ALL" and "EXCEPT";
  // INTERSECT gets no precedence of its own here. An ORDER BY belongs to the whole, not to the
  // last core.
  SqlSelect Select() {
    SqlSelect select;
    select.cores.push_back(Core());
    while (Has("UNION") || Has("EXCEPT") || Has("INTERSECT")) {
      std::string word = Upper(tokens_[at_++].text);
      if (Skip("ALL")) word += " ALL";
      select.set_operators.push_back(word);
      select.cores.push_back(Core());
    }
    if (Skip("ORDER")) {
      Expect("BY");
      do {
        SqlOrder order{Expression()};
        order.descending = Skip("DESC");
        if (!order.descending) Skip("ASC");
        select.order_by.push_back(std::move(order));
      } while (Skip(","));
    }
    return select;
  }

  SqlSelectCore Core() {
    Expect("SELECT");
    SqlSelectCore core;
    core.distinct = Skip("DISTINCT");
    if (!core.distinct) Skip("ALL");
    if (Skip("TOP")) {
      // Primary alone would also accept a column or a parenthesis, so the number is required
      // first; TOP (5) is refused.
      if (!IsNumberWord(Current())) Refuse("TOP lleva un número.");
      core.top = Primary();
    }
    do core.items.push_back(Item());
    while (Skip(","));
    if (Skip("FROM")) {
      core.from.push_back(Table(true));
      while (true) {
        // Spellings are reduced to four: ",", "CROSS JOIN", "JOIN" and "LEFT JOIN". INNER JOIN
        // becomes JOIN, and LEFT OUTER JOIN becomes LEFT JOIN. RIGHT and FULL end the loop and are
        // refused later as leftovers. The first source keeps an empty join.
        std::string join;
        if (Skip(",")) {
          join = ",";
        } else if (Skip("CROSS")) {
          Expect("JOIN");
          join = "CROSS JOIN";
        } else if (Skip("JOIN")) {
          join = "JOIN";
        } else if (Skip("INNER")) {
          Expect("JOIN");
          join = "JOIN";
        } else if (Has("LEFT")) {
          ++at_;
          Skip("OUTER");
          Expect("JOIN");
          join = "LEFT JOIN";
        } else {
          break;
        }
        SqlSource source = Table(true);
        source.join = join;
        // Only these two carry a condition, and for them it is obligatory.
        if (join == "JOIN" || join == "LEFT JOIN") {
          Expect("ON");
          source.on = Expression();
        }
        core.from.push_back(std::move(source));
      }
    }
    if (Skip("WHERE")) core.where = Expression();
    if (Skip("GROUP")) {
      Expect("BY");
      do core.group_by.push_back(Expression());
      while (Skip(","));
    }
    if (Skip("HAVING")) core.having = Expression();
    return core;
  }

  const Token& Current() const {
    if (at_ >= tokens_.size()) Refuse("Falta algo al final.");
    return tokens_[at_];
  }

  SqlItem Item() {
    SqlItem item;
    // A bare star is an item with neither value nor star_of.
    if (Skip("*")) return item;
    // Needs two tokens of lookahead: once Expression had read "T.", it would want a column's name
    // and refuse the star.
    if (AtName() && Has(".", 1) && Has("*", 2)) {
      item.star_of = tokens_[at_].text;
      at_ += 3;
      return item;
    }
    item.value = Expression();
    if (Skip("AS")) {
      item.alias = tokens_[at_].kind == Token::Kind::Literal ? tokens_[at_++].text : Name();
    } else if (AtName()) {
      item.alias = Name();
    }
    return item;
  }

  // A table or a derived one, with its alias.
  SqlSource Table(bool aliased) {
    SqlSource source;
    if (Has("(")) {
      const Nesting nesting{depth_};
      ++at_;
      source.derived = std::make_shared<SqlSelect>(Select());
      Expect(")");
    } else {
      source.table = Name();
      if (Skip("..")) {
        // The first name turns out to be the database: db..T gives database db and table T. A
        // single point would name a schema, which is refused.
        source.database = std::exchange(source.table, Name());
      } else if (Skip(".")) {
        Refuse("No se conoce el esquema " + source.table + ".");
      }
    }
    if (!aliased) return source;
    if (Skip("AS") || AtName()) source.alias = Name();
    if (source.derived && source.alias.empty()) Refuse("Una consulta derivada lleva nombre.");
    return source;
  }

  std::vector<SqlExpression> List() {
    std::vector<SqlExpression> items;
    do items.push_back(Expression());
    while (Skip(","));
    return items;
  }

  static SqlExpression Node(Kind kind, std::vector<SqlExpression> operands = {}) {
    SqlExpression node{.kind = kind};
    node.operands = std::move(operands);
    return node;
  }

  // Chains of OR, AND and arithmetic are kept flat, so that no reader recurses along them.
  SqlExpression Expression() {
    // A lone operand comes back as it is, without an Or node around it. "a OR b OR c" gives one
    // node with three operands, not two nested ones.
    SqlExpression first = Conjunction();
    if (!Has("OR")) return first;
    std::vector<SqlExpression> operands;
    operands.push_back(std::move(first));
    while (Skip("OR")) operands.push_back(Conjunction());
    return Node(Kind::Or, std::move(operands));
  }

  SqlExpression Conjunction() {
    SqlExpression first = Negation();
    if (!Has("AND")) return first;
    std::vector<SqlExpression> operands;
    operands.push_back(std::move(first));
    while (Skip("AND")) operands.push_back(Negation());
    return Node(Kind::And, std::move(operands));
  }

  // NOT binds looser than a comparison, so NOT a = b negates the whole of a = b. A run of NOT
  // recurses once for each, hence the Nesting.
  SqlExpression Negation() {
    if (!Has("NOT")) return Predicate();
    const Nesting nesting{depth_};
    ++at_;
    std::vector<SqlExpression> operand;
    operand.push_back(Negation());
    return Node(Kind::Not, std::move(operand));
  }

  // Reads one value and at most one test on it. Without a test the value itself is returned, so a
  // condition may turn out to be plain arithmetic; that isn't checked here. In "a < b < c" the
  // second sign is left over, and the caller refuses it.
  SqlExpression Predicate() {
    SqlExpression left = Arithmetic();
    static constexpr std::string_view kComparisons[] = {"=", "<>", "!=", "<", "<=", ">", ">="};
    for (const std::string_view comparison : kComparisons) {
      if (!Has(comparison)) continue;
      ++at_;
      // These would otherwise be taken for the name of a function, as a parenthesis follows them.
      if (Has("ANY") || Has("SOME") || Has("ALL")) Refuse("No se admite " + Current().text + ".");
      std::vector<SqlExpression> operands;
      operands.push_back(std::move(left));
      operands.push_back(Arithmetic());
      SqlExpression node = Node(Kind::Comparison, std::move(operands));
      // One spelling for both, so that readers of the tree only meet "<>".
      node.text = comparison == "!=" ? "<>" : std::string{comparison};
      return node;
    }
    if (Skip("IS")) {
      const bool negated = Skip("NOT");
      if (Skip("DISTINCT")) {
        Expect("FROM");
        std::vector<SqlExpression> operands;
        operands.push_back(std::move(left));
        operands.push_back(Arithmetic());
        SqlExpression node = Node(Kind::IsDistinct, std::move(operands));
        node.negated = negated;
        return node;
      }
      Expect("NULL");
      std::vector<SqlExpression> operands;
      operands.push_back(std::move(left));
      SqlExpression node = Node(Kind::IsNull, std::move(operands));
      node.negated = negated;
      return node;
    }
    // NOT is consumed only when one of these three follows it; elsewhere after a value it stays
    // unread and is refused as a leftover.
    const bool negated = Has("NOT") && (Has("BETWEEN", 1) || Has("IN", 1) || Has("LIKE", 1));
    if (negated) ++at_;
    // The tested value is always operand 0. BETWEEN adds its low and high bounds, LIKE its pattern
    // and perhaps the escape, and a list its items; a subquery goes into `select` instead.
    std::vector<SqlExpression> operands;
    operands.push_back(std::move(left));
    SqlExpression node;
    if (Skip("BETWEEN")) {
      operands.push_back(Arithmetic());
      // The bounds are read by Arithmetic, which stops at AND. In "a BETWEEN 1 AND 5 AND b = 2"
      // the first AND is taken here and the second is left to Conjunction.
      Expect("AND");
      operands.push_back(Arithmetic());
      node = Node(Kind::Between, std::move(operands));
    } else if (Skip("LIKE")) {
      operands.push_back(Arithmetic());
      if (Skip("ESCAPE")) operands.push_back(Arithmetic());
      node = Node(Kind::Like, std::move(operands));
    } else if (Skip("IN")) {
      // This parenthesis doesn't pass through Primary, so its level is counted here.
      const Nesting nesting{depth_};
      Expect("(");
      if (Has("SELECT")) {
        node = Node(Kind::InSelect, std::move(operands));
        node.select = std::make_shared<SqlSelect>(Select());
      } else {
        for (SqlExpression& item : List()) operands.push_back(std::move(item));
        node = Node(Kind::InList, std::move(operands));
      }
      Expect(")");
    } else {
      if (negated) Refuse("Falta BETWEEN, IN o LIKE tras NOT.");
      return std::move(operands.front());
    }
    node.negated = negated;
    return node;
  }

  // Each chain of operators of one precedence, as the server binds them: * / % before + - ||.
  bool AtOperator(bool multiplying) const {
    static constexpr std::string_view kAdding[] = {"+", "-", "||"};
    static constexpr std::string_view kMultiplying[] = {"*", "/", "%"};
    const auto has = [&](std::string_view each) { return Has(each); };
    return multiplying ? std::ranges::any_of(kMultiplying, has) : std::ranges::any_of(kAdding, has);
  }

  // Works on two levels: the outer call reads a chain of + - || whose operands are chains of * /
  // %, read by the inner one. "1 - 2 * 3 - 4" gives the operands 1, a node for 2 * 3, and 4, with
  // "-" twice in operators. operators[i] stands between operands[i] and operands[i + 1], and the
  // order matters: the chain is to be worked out from left to right.
  SqlExpression Arithmetic(bool multiplying = false) {
    SqlExpression first = multiplying ? Unary() : Arithmetic(true);
    if (!AtOperator(multiplying)) return first;
    SqlExpression node = Node(Kind::Arithmetic);
    node.operands.push_back(std::move(first));
    while (AtOperator(multiplying)) {
      node.operators.push_back(tokens_[at_++].text);
      node.operands.push_back(multiplying ? Unary() : Arithmetic(true));
    }
    return node;
  }

  // Reached only where an operand is due, so the minus of "a - 1" has already been taken by
  // Arithmetic. Signs may repeat, and each is a level of nesting.
  SqlExpression Unary() {
    if (Has("-") || Has("+")) {
      const Nesting nesting{depth_};
      SqlExpression node = Node(Kind::Sign);
      node.text = tokens_[at_++].text;
      node.operands.push_back(Unary());
      return node;
    }
    SqlExpression value = Primary();
    // Without this COLLATE would still be refused as a leftover, but with a message that doesn't
    // explain why.
    if (Has("COLLATE")) Refuse("No se admite COLLATE: la comparación es la del servidor.");
    return value;
  }

  SqlExpression Number() {
    // A number may be spread over several tokens: 1.5e-5 arrives as 1, ".", 5e, "-" and 5. The
    // fraction 5e ends in its e, so `exponent` takes the sign and the digits after it to make
    // 5e-5, and the text becomes 1.5e-5.
    std::string text = tokens_[at_++].text;
    const auto digits = [](std::string_view part) {
      return !part.empty() &&
             std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; });
    };
    // 12, 1.5, 1e5, 1.5e5, 1e-5; the tokens split them at the point and at the sign.
    const auto exponent = [&](std::string& part) {
      // May lengthen `part` and move the position, but only when the e ends the word and a sign
      // with digits follows.
      const std::size_t e = part.find_first_of("eE");
      if (e == std::string::npos) return digits(part);
      if (!digits(part.substr(0, e))) return false;
      if (e + 1 < part.size()) return digits(part.substr(e + 1));
      if (!(Has("-") || Has("+")) || at_ + 1 >= tokens_.size() || tokens_[at_ + 1].follows_blank ||
          !digits(tokens_[at_ + 1].text)) {
        return false;
      }
      part += tokens_[at_].text + tokens_[at_ + 1].text;
      at_ += 2;
      return true;
    };
    // Becomes false for a word such as 12abc, which starts with a digit but isn't a number.
    bool sound = true;
    if (Has(".") && !tokens_[at_].follows_blank) {
      ++at_;
      text += ".";
      if (at_ < tokens_.size() && IsNumberWord(tokens_[at_]) && !tokens_[at_].follows_blank) {
        std::string fraction = tokens_[at_++].text;
        sound = digits(text.substr(0, text.size() - 1)) && exponent(fraction);
        text += fraction;
      } else {
        // No fraction follows: "1." is accepted and keeps its point.
        sound = digits(text.substr(0, text.size() - 1));
      }
    } else {
      sound = exponent(text);
    }
    if (!sound) Refuse("No es un número: " + text + ".");
    SqlExpression node = Node(Kind::Number);
    node.text = std::move(text);
    return node;
  }

  SqlExpression Primary() {
    // Refers into the token list, not to the position, so it stays the same token while at_
    // advances.
    const Token& token = Current();
    if (token.kind == Token::Kind::Literal) {
      ++at_;
      SqlExpression node = Node(Kind::Literal);
      node.text = token.text;
      return node;
    }
    if (IsNumberWord(token)) return Number();
    if (token.Is(".") && at_ + 1 < tokens_.size() && IsNumberWord(tokens_[at_ + 1]) &&
        !tokens_[at_ + 1].follows_blank) {
      ++at_;  // .5 is 0.5
      SqlExpression fraction = Number();
      fraction.text = "0." + fraction.text;
      return fraction;
    }
    if (token.Is("(")) {
      const Nesting nesting{depth_};
      ++at_;
      if (Has("SELECT")) {
        SqlExpression node = Node(Kind::Subquery);
        node.select = std::make_shared<SqlSelect>(Select());
        Expect(")");
        return node;
      }
      // Parentheses leave no node. "(a OR b) AND c" becomes an And whose first operand is an Or,
      // so whoever writes the tree as text has to put them back where the nesting demands it.
      SqlExpression inner = Expression();
      if (Has(",")) Refuse("No se admite una fila de valores.");
      Expect(")");
      return inner;
    }
    if (Skip("NULL")) return Node(Kind::Null);
    if (Has("CASE")) return Case();
    if (Skip("EXISTS")) {
      const Nesting nesting{depth_};
      Expect("(");
      SqlExpression node = Node(Kind::Exists);
      node.select = std::make_shared<SqlSelect>(Select());
      Expect(")");
      return node;
    }
    // A function: its name may be a reserved word, as LEFT or COALESCE are.
    if ((token.kind == Token::Kind::Word) && Has("(", 1) && !token.Is("IN")) return Call();
    // NULL, CASE and EXISTS were taken above, so a reserved word that gets here isn't the start of
    // a value.
    if (!AtName()) Refuse("No se entiende " + token.text + ".");
    SqlExpression node = Node(Kind::Column);
    node.names.push_back(Name());
    while (Skip(".")) node.names.push_back(Name());
    // One name is a column and two are a table and its column; three or more are refused.
    if (node.names.size() > 2) Refuse("No se conoce la columna " + Join(node.names, ".") + ".");
    // Only a bare word can be called, so [f](1) and x.f(1) end here.
    if (Has("(")) Refuse("No se conoce la función " + Join(node.names, ".") + ".");
    return node;
  }

  // Starts at the name with "(" known to be next, and steps over both. Every return leaves the
  // position after the closing parenthesis.
  SqlExpression Call() {
    const Nesting nesting{depth_};
    SqlExpression node = Node(Kind::Call);
    node.text = Upper(tokens_[at_].text);
    at_ += 2;
    // CAST(x AS DECIMAL(10, 2)) gives a Cast node with the text DECIMAL, the operand x and the
    // sizes 10 and 2. The type may be a reserved word, and one in brackets loses them through
    // Token::Name.
    if (node.text == "CAST") {
      node.kind = Kind::Cast;
      node.operands.push_back(Expression());
      Expect("AS");
      if (!AtName() && !(at_ < tokens_.size() && tokens_[at_].kind == Token::Kind::Word)) {
        Refuse("Falta el tipo" + Near() + ".");
      }
      node.text = Upper(tokens_[at_++].Name());
      if (Skip("(")) {
        do {
          if (!IsNumberWord(Current()) && !Has("MAX")) Refuse("No se entiende el tipo.");
          node.sizes.push_back(Upper(tokens_[at_++].text));
        } while (Skip(","));
        Expect(")");
      }
      Expect(")");
      return node;
    }
    // For COUNT(*) and the like. The star has to be caught before List, since Primary doesn't
    // accept it as a value.
    if (Has("*") && Has(")", 1)) {
      at_ += 2;
      node.operands.push_back(Node(Kind::Star));
      return node;
    }
    // A call without arguments returns here, because List requires at least one.
    if (Skip(")")) return node;
    node.distinct = Skip("DISTINCT");
    if (!node.distinct) Skip("ALL");
    node.operands = List();
    Expect(")");
    if (Has("OVER") || Has("WITHIN")) Refuse("No se admite " + Current().text + ".");
    return node;
  }

  // All parts go into one list: the subject if there is one, each WHEN with its THEN, and then the
  // ELSE. "CASE x WHEN 1 THEN 'a' ELSE 'b' END" gives x, 1, 'a', 'b'. The two flags are needed to
  // read it back, as a subject alone and an ELSE alone give the same number of operands.
  SqlExpression Case() {
    const Nesting nesting{depth_};
    ++at_;
    SqlExpression node = Node(Kind::Case);
    if (!Has("WHEN")) {
      node.has_subject = true;
      node.operands.push_back(Expression());
    }
    // The loop below would accept none at all, and "CASE x END" would pass.
    if (!Has("WHEN")) Refuse("Falta WHEN" + Near() + ".");
    while (Skip("WHEN")) {
      node.operands.push_back(Expression());
      Expect("THEN");
      node.operands.push_back(Expression());
    }
    if (Skip("ELSE")) {
      node.has_else = true;
      node.operands.push_back(Expression());
    }
    Expect("END");
    return node;
  }

  // The position only grows, and depth_ counts the Nesting objects alive at the moment, whichever
  // method made them.
  const std::vector<Token>& tokens_;
  std::size_t at_ = 0;
  int depth_ = 0;
};

}  // namespace

SqlStatement ParseStatement(const std::vector<Token>& tokens) { return Parser{tokens}.Statement(); }

SqlExpression ParseCondition(const std::vector<Token>& tokens) {
  if (tokens.empty()) Refuse("La condición está vacía.");
  return Parser{tokens}.Condition();
}

// Works on tokens alone, so it doesn't prove that the condition can be parsed. Tokenize has
// already refused unbalanced parentheses and a second statement. The result has no comments, and
// each run of blanks is a single space.
std::string WrittenCondition(std::string_view condition) {
  const std::vector<Token> tokens = Tokenize(condition);
  // What nests without parentheses counts too: CASE until its END, and a run of NOT and signs.
  int depth = 0;
  int prefixes = 0;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const Token& token = tokens[i];
    // Tells a sign from a subtraction: in "a - 1" the minus follows an operand, while in "a = - 1"
    // it follows a symbol and counts as a prefix.
    const bool follows_operand =
        i > 0 && (tokens[i - 1].kind != Token::Kind::Symbol || tokens[i - 1].Is(")")) &&
        !IsReservedWord(tokens[i - 1].text);
    const bool prefix = token.Is("NOT") || ((token.Is("-") || token.Is("+")) && !follows_operand);
    // Prefixes count only while they follow one another: "NOT NOT a" reaches 2 and goes back to 0
    // at a.
    prefixes = prefix ? prefixes + 1 : 0;
    depth += int{token.Is("(") || token.Is("CASE")} - int{token.Is(")") || token.Is("END")};
    if (depth + prefixes > kDeepestNesting) Refuse("La condición anida demasiados niveles.");
    // ORDER and GROUP count only with BY after them. The refusal holds at every depth, so a
    // subquery inside the condition can't have these clauses either.
    const bool ordered =
        (token.Is("ORDER") || token.Is("GROUP")) && i + 1 < tokens.size() && tokens[i + 1].Is("BY");
    // Each would make of the condition a query of its own, which could list other rows.
    if (ordered || token.Is("UNION") || token.Is("EXCEPT") || token.Is("INTERSECT")) {
      Refuse("Una condición no lleva " + Upper(token.text) + ".");
    }
  }
  return Untokenize(tokens);
}

}  // namespace nomina
