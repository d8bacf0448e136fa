/*
 * Tests the window that copies a certificate definition, with its rows, under a new code. The
 * fixture opens that window on a filled source definition; the tests then change the proposed
 * names, press the copy button and compare the two tables. A copy must be complete or leave
 * nothing behind, so failures are forced at several statements and the same window is used again
 * afterwards.
 */
#include "certificates/screens.h"
#include "platform/values/text.h"
#include "siblings/kd80/certificates.h"
#include "support/user.h"

namespace nomina {
namespace {

constexpr const char* kNotCreated = "NO SE PUDO CREAR , REVISE MENSAJE \n PROCESO NO CONTINUADO";

// A row whose every column holds another value: its place in the table.
Row Numbered(const Table& table) {
  Row row;
  for (const Field& field : table.fields()) row.push_back(field.Fit(field.index() + 10));
  // The apostrophe would break any SQL text in which the code is pasted without doubling the
  // quote.
  row.front() = "d'origen";
  return row;
}

class CertificateCopy : public ScreenTest {
 protected:
  CertificateCopy() {
    Add(LGJ::Record.fields(), {Numbered(LGJ::Record)});
    // The source owns two rows, one filled and one nearly empty. The row of "otro" must never be
    // carried along.
    Add(CRG::Record.fields(), {Numbered(CRG::Record), {"d'origen", "999"}, {"otro", "001"}});
    user.Open(CO2::BRWLGJ);
    user.Press("?Button10");
  }

  // The three proposed names in one text, so that a single comparison shows whether they were
  // renewed together.
  std::string Proposals() const {
    return user.Shown("?loc:informe") + "|" + user.Shown("?LOC:TITULO") + "|" +
           user.Shown("?LOC:DLL");
  }

  // The code goes into the SQL as it stands, so callers must double its quotes, as in "d''origen".
  // Sorting by the second column keeps source and copy in the same order for a row-by-row
  // comparison.
  static Texts Rows(const std::string& table, const std::string& code) {
    return Query("SELECT * FROM " + table + " WHERE INFORME = '" + code + "' ORDER BY 2");
  }
};

TEST_F(CertificateCopy, TheYearRenewsTheProposals) {
  const int year = Date::Today().calendar().year;
  EXPECT_EQ(user.Shown("?LOC:ANO"), std::to_string(year));
  EXPECT_EQ(user.Shown("?loc:informe"), "certificado" + std::to_string(year - 1));

  // The proposals are for the year before the one typed: 2010 gives 2009 and C09PX.
  const char* of_2009 = "certificado2009|Certificado de ingresos y retenciones 2009|C09PX";
  user.Type("?LOC:ANO", "2010");
  EXPECT_EQ(Proposals(), of_2009);
  // Going back to the year renews the proposals, so the edited code is lost.
  user.Edit("?loc:informe", "mío");
  user.Hit(KeyCode::BackTab);
  EXPECT_EQ(Proposals(), of_2009);
  // Up raises the year to 2011, and the format proposal becomes that of 2010.
  user.Hit(KeyCode::Up);
  EXPECT_EQ(user.Shown("?LOC:DLL"), "C10PX");
}

TEST_F(CertificateCopy, CarriesEveryColumnUnderTheTypedNames) {
  user.Type("?loc:informe", "nuevo");
  user.Type("?LOC:TITULO", "Año d'prueba");
  user.Edit("?LOC:DLL", "X");
  user.Press("?Button2");

  Texts definition = Split(Rows("LGJ", "d''origen").at(0), '|');
  ASSERT_EQ(definition.size(), 25U);
  // Just these three columns may differ from the source; the others are compared as read.
  definition[LGJ::INFORME.index()] = "nuevo";
  definition[LGJ::TITULO.index()] = "Año d'prueba";
  definition[LGJ::FMT_CIR.index()] = "X";
  EXPECT_THAT(Rows("LGJ", "nuevo"), ElementsAre(Join(definition, "|")));

  Texts rows = Rows("CRG", "d''origen");
  ASSERT_EQ(Split(rows.at(0), '|').size(), 29U);
  // The source rows with the code exchanged are the expected copy, which also covers the blank
  // columns of the short row.
  for (std::string& row : rows) row = Replace(row, "d'origen", "nuevo");
  EXPECT_EQ(Rows("CRG", "nuevo"), rows);
}

TEST_F(CertificateCopy, AFailureAtAnyStatementLeavesNothingAndMayBeRetried) {
  user.Type("?loc:informe", "nuevo");
  // The copy is stopped at the read, at either insert and at the commit. After the later ones rows
  // have already been written, so they must be rolled back.
  for (const char* statement : {"SELECT * FROM LGJ", "INTO LGJ", "INTO CRG", "COMMIT"}) {
    SCOPED_TRACE(statement);
    FailWhenSqlHas(statement);
    user.Press("?Button2");
    StopFailing();
    // Two messages follow in order: the database error first, then the notice that nothing was
    // created.
    EXPECT_THAT(user.Dismiss(), HasSubstr("simulated failure"));
    EXPECT_EQ(user.title(), " Cerificado " + Pad("nuevo", 20));
    EXPECT_EQ(user.Dismiss(), kNotCreated);
    EXPECT_THAT(Rows("LGJ", "nuevo"), IsEmpty());
    EXPECT_THAT(Rows("CRG", "nuevo"), IsEmpty());
  }
  // The typed code is still in place, so the retry needs no new entry.
  user.Press("?Button2");
  EXPECT_THAT(user.Codes(), ElementsAre("d'origen", "nuevo"));
  EXPECT_EQ(Rows("CRG", "nuevo").size(), 2U);
}

TEST_F(CertificateCopy, RefusesABlankOrTakenCodeAndAVanishedSource) {
  user.Type("?loc:informe", " ");
  user.Press("?Button2");
  EXPECT_EQ(user.focus(), "?loc:informe");

  Add({LGJ::INFORME}, {{"usado"}});
  // The stored code is in lower case, so the refusal shows that case does not make a code new.
  user.Type("?loc:informe", "USADO");
  user.Press("?Button2");
  EXPECT_EQ(user.Dismiss(), "YA EXISTE \n PROCESO NO CONTINUADO");
  EXPECT_EQ(user.Shown(LGJ::INFORME), "d'origen");

  // The source disappears while the copy window is open; no rows may be left under the new code.
  Query("DELETE FROM LGJ");
  user.Type("?loc:informe", "nuevo");
  user.Press("?Button2");
  user.Dismiss();
  EXPECT_EQ(user.Dismiss(), kNotCreated);
  EXPECT_THAT(Rows("CRG", "nuevo"), IsEmpty());
}

}  // namespace
}  // namespace nomina
