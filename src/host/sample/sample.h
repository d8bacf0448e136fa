// What a new database is filled with. Every name and number in it is made up.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/database/table.h"

namespace nomina::sample {

inline constexpr const char* kApplication = "NOMINA";
inline constexpr const char* kCompany = "01";

// What no database can do without: a user with every right, and the audit of every table.
void AddAdministrator(const std::string& user);
// The company's own row, and CONSULTA and EMPLEADO with their rights.
void AddUsers();
// Hears how much of the company has been made so far, from 0 to 1.
using Progress = std::function<void(double done)>;

// Everything else.
void AddCompany(int employees, const Progress& progress = {});
// Makes an empty database the one in which the company tries out next year's policy variables.
void CreateTrialDatabase();

// ---- For the sample's own files

// Inserts rows that have a value for each of these fields of one table.
void Add(const std::vector<Field>& fields, const std::vector<Row>& rows);
Date Day(int year, int month, int day);
// "000001" for 1.
std::string EmployeeCode(int number);

void AddCatalogs();
void AddConcepts();
void AddPolicies();
void AddEmployees(int count, const std::function<void(int made)>& progress = {});
void AddTaxTables();
void AddGroupings(int employees, const Progress& progress = {});
void AddEmployeeHistory(int employees, const Progress& progress = {});
void AddClasses();
void AddCertificates();

}  // namespace nomina::sample
