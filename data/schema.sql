-- Project tables of VantoData.db: the one open project (job record and designs).
-- Kinds: TEXT text, REAL single-precision number, BOOLEAN yes/no (0 or 1).
-- New MAFieldData rows hold 0 in their number columns until they are written.

CREATE TABLE JobData (
  Name TEXT,
  Date TEXT,
  Representative TEXT,
  Location TEXT,
  Quote TEXT,
  Contractor TEXT,
  Engineer TEXT,
  Units TEXT,
  Product TEXT,
  Notes TEXT
);

CREATE TABLE FileData (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Tag TEXT,
  Model TEXT,
  CFM REAL,
  SPD TEXT,
  CDBE REAL,
  CWBE REAL,
  CWE REAL,
  CGPM REAL,
  CDT REAL,
  CPD REAL,
  CWL REAL,
  CDBL REAL,
  CTL REAL,
  CSL REAL,
  CRow REAL,
  DXSuct REAL,
  HDBE REAL,
  HWE REAL,
  HDBL REAL,
  HGPM REAL,
  HDT REAL,
  HPD REAL,
  HRow REAL,
  SSMTP REAL,
  SSTML REAL,
  QTY REAL,
  System1 TEXT,
  System2 TEXT,
  MVolt TEXT,
  HFluid TEXT,
  CFluid TEXT,
  HFluidP REAL,
  CFluidP REAL,
  REFTYP TEXT,
  EKW REAL,
  EVolt TEXT,
  ESP REAL,
  Alt REAL,
  CWBL REAL,
  HSL REAL,
  FAV REAL,
  TSS REAL,
  Filter TEXT,
  HDPAJ REAL,
  C_G_D TEXT,
  H_G_D TEXT
);

CREATE TABLE MAFieldData (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Tag TEXT,
  Model TEXT,
  CFM REAL DEFAULT 0,
  CDBE REAL DEFAULT 0,
  CWBE REAL DEFAULT 0,
  CWE REAL DEFAULT 0,
  CGPM REAL DEFAULT 0,
  CDT REAL DEFAULT 0,
  CPD REAL DEFAULT 0,
  CWL REAL DEFAULT 0,
  CDBL REAL DEFAULT 0,
  CTL REAL DEFAULT 0,
  CSL REAL DEFAULT 0,
  CRow REAL DEFAULT 0,
  HDBE REAL DEFAULT 0,
  HWE REAL DEFAULT 0,
  HDBL REAL DEFAULT 0,
  HGPM REAL DEFAULT 0,
  HDT REAL DEFAULT 0,
  HPD REAL DEFAULT 0,
  HRow REAL DEFAULT 0,
  QTY REAL DEFAULT 0,
  FaceBypass BOOLEAN DEFAULT 0,
  CFMR REAL DEFAULT 0,
  HCFMR REAL DEFAULT 0,
  RDBE REAL DEFAULT 0,
  RWBE REAL DEFAULT 0,
  ODBE REAL DEFAULT 0,
  OWBE REAL DEFAULT 0,
  HRDBE REAL DEFAULT 0,
  HODBE REAL DEFAULT 0,
  MVolt TEXT,
  HFluid TEXT,
  CFluid TEXT,
  HFluidP REAL DEFAULT 0,
  CFluidP REAL DEFAULT 0,
  REFTYP TEXT,
  EKW REAL DEFAULT 0,
  EVolt TEXT,
  ESP REAL DEFAULT 0,
  Alt REAL DEFAULT 0,
  CWBL REAL DEFAULT 0,
  HSL REAL DEFAULT 0,
  FAV REAL DEFAULT 0,
  RPM REAL DEFAULT 0,
  MHP TEXT,
  EHAT2 REAL DEFAULT 0,
  EHSHA REAL DEFAULT 0,
  Filter TEXT,
  HDPAJ REAL DEFAULT 0,
  C_G_D TEXT,
  H_G_D TEXT
);

-- Technical data of the fan-coil and terminal units (read only). One row per
-- fan-coil model key (series and size, such as QNT06) and per terminal model
-- and heating rows (such as XKZ0602, "01" for electric heat). The engine
-- reads a row by position 0..31; the terminal window reads CFM1 and CFM2
-- (its air-flow range) and CFM4 and CFM5 (the range with electric heat) by
-- name. Spare columns keep the positions. Keys match without regard to case,
-- and a key names one row only.
CREATE TABLE TechData (
  model TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,  -- 0  model key
  CatalogCFMHigh REAL,            -- 1  catalogue air flow, high speed, CFM
  CatalogCFMMed REAL,             -- 2  medium speed
  CatalogCFMLow REAL,             -- 3  low speed
  CoilHeight REAL,                -- 4  finned height, in.
  CoilLength REAL,                -- 5  finned length, in.
  Spare6 REAL,                    -- 6
  CircuitsStd REAL,               -- 7  circuits of the standard coil (terminal: heating coil)
  Spare8 REAL,                    -- 8
  HeatCircuits1Row REAL,          -- 9  circuits of a 1-row heating coil
  HighStaticCFMHigh REAL,         -- 10 air flow with the high-static motor, high speed, CFM
  HighStaticCFMMed REAL,          -- 11 medium speed
  HighStaticCFMLow REAL,          -- 12 low speed
  NominalCoolingMBH REAL,         -- 13 total cooling at 35 F entering difference, MBH
  NominalSensibleMBH REAL,        -- 14 sensible cooling at the same conditions, MBH
  MinFlowBasis REAL,              -- 15 basis of the minimum cooling flow
  Spare16 REAL,                   -- 16
  NominalHeatingMBH REAL,         -- 17 heating at 110 F entering difference, MBH
  CFM1 REAL,                      -- 18 terminal: lowest air flow, CFM
  CFM2 REAL,                      -- 19 terminal: highest air flow, CFM
  CFM3 REAL,                      -- 20
  CFM4 REAL,                      -- 21 terminal with electric heat: lowest air flow, CFM
  CFM5 REAL,                      -- 22 terminal with electric heat: highest air flow, CFM
  NominalHeatingMBHLetter REAL,   -- 23 1-row heating coil of a letter arrangement, MBH
  Spare24 REAL,                   -- 24
  Spare25 REAL,                   -- 25
  Circuits2Row REAL,              -- 26 circuits of a 2-row coil
  CircuitsAlt REAL,               -- 27 circuits of the other coil beside the standard one
  Circuits5Row REAL,              -- 28 circuits of a 5-row coil
  Circuits6Row REAL,              -- 29 circuits of a 6-row coil
  HeatCircuits2Row REAL,          -- 30 circuits of a 2-row heating coil (0 stands for 2)
  FPI REAL                        -- 31 fins per inch (0 stands for 10)
);

-- Fan curves of the fan-coil series without built-in curves (read only): the
-- air flow, CFM, at the available static pressure q (in. of water) is
-- PolyA q^6 + PolyB q^5 + ... + PolyF q + PolyG, one row per model key
-- (series and size), high-static motor ('Yes' or 'NO') and speed ('HIGH',
-- 'MED', 'LOW' or ''). Keys match without regard to case; a key names one
-- curve only, and every coefficient is given.
CREATE TABLE polyFactors (
  model TEXT NOT NULL COLLATE NOCASE,
  highStatic TEXT NOT NULL COLLATE NOCASE,
  Speed TEXT NOT NULL COLLATE NOCASE,
  PolyA REAL NOT NULL,
  PolyB REAL NOT NULL,
  PolyC REAL NOT NULL,
  PolyD REAL NOT NULL,
  PolyE REAL NOT NULL,
  PolyF REAL NOT NULL,
  PolyG REAL NOT NULL,
  UNIQUE (model, highStatic, Speed)
);

-- Technical data of the air handlers (read only): one row per model key, the
-- series and the two-digit size (such as QUN12). The engine reads the
-- columns by name; every one holds a value except HCTYP (Null reads as 0).
-- Lengths in inches, air flows in CFM; the fan curves are those of the fan
-- at 1000 rpm, in powers of q = CFM x 1000 / rpm. Keys match without regard
-- to case, and a key names one row only.
CREATE TABLE MATechData (
  model TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,  -- model key
  CFM1 REAL NOT NULL,         -- lowest air flow
  CFM2 REAL NOT NULL,         -- highest air flow
  CH REAL NOT NULL,           -- cooling coil finned height
  CL REAL NOT NULL,           -- cooling coil finned length
  FPI REAL NOT NULL,          -- cooling coil fins per inch
  ROW1 REAL NOT NULL,         -- rows of the coil CIR1 and CONNS describe (3 or 4)
  CIR1 REAL NOT NULL,         -- cooling circuits, 3 or 4 rows
  ROW2 REAL NOT NULL,         -- rows of the coil CIR2 and CONNS6 describe (6)
  CIR2 REAL NOT NULL,         -- cooling circuits, other row counts
  CTYP REAL NOT NULL,         -- cooling tube code: 3 = 3/8 in., 4 = 1/2 in.
  CONNS REAL NOT NULL,        -- cooling connection, 3 or 4 rows
  HCH REAL NOT NULL,          -- heating coil finned height
  HCL REAL NOT NULL,          -- heating coil finned length
  HROW1 REAL NOT NULL,        -- 1
  HCIR1 REAL NOT NULL,        -- heating circuits, 1 row
  HCONNS REAL NOT NULL,       -- heating connection, 1 row
  HROW2 REAL NOT NULL,        -- 2
  HCIR2 REAL NOT NULL,        -- heating circuits, more rows
  HFPI REAL NOT NULL,         -- heating coil fins per inch
  HCTYP REAL,                 -- heating tube code, as CTYP
  CONNS6 REAL NOT NULL,       -- cooling connection, other row counts
  CONNS2 REAL NOT NULL,       -- heating connection, more rows
  FAN TEXT NOT NULL,          -- fan wheel
  AF1 REAL NOT NULL,          -- static pressure, in. of water: AF1 + AF2 q + ... + AF7 q^6
  AF2 REAL NOT NULL,
  AF3 REAL NOT NULL,
  AF4 REAL NOT NULL,
  AF5 REAL NOT NULL,
  AF6 REAL NOT NULL,
  AF7 REAL NOT NULL,
  BF1 REAL NOT NULL,          -- brake horsepower: BF1 + BF2 q + BF3 q^2
  BF2 REAL NOT NULL,
  BF3 REAL NOT NULL,
  GF1 REAL NOT NULL,          -- not used by the rating
  GF2 REAL NOT NULL
);

-- The coil arrangements of each air-handler series and size (read only): the
-- series code, the size as two digits (as the model number holds it), the
-- coil code (such as C441P) and the row's ID, which the window keeps as the
-- arrangement's item data.
CREATE TABLE qry_ModelSize (
  ID INTEGER PRIMARY KEY,
  type TEXT NOT NULL,
  size TEXT NOT NULL,
  model TEXT NOT NULL,
  UNIQUE (type, size, model)
);

-- Supplemental electric heaters (read only): the kW range R1 to R2 of each
-- series, unit size and heater voltage (such as "208/3").
CREATE TABLE Ewatts (
  unit TEXT NOT NULL,
  size INTEGER NOT NULL,
  volt TEXT NOT NULL,
  R1 REAL NOT NULL,
  R2 REAL NOT NULL,
  UNIQUE (unit, size, volt)
);
