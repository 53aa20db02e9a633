-- A small shop database for a first look at Quillet: three tables with a record column each
-- (Quillet counts a table's records by it), a few rows, a NULL, a non-ASCII name.
-- scripts/run.sh builds demo.db from it beside Quillet.exe: sqlite3 demo.db < demo/demo.sql
BEGIN;
CREATE TABLE customers(
  record  INTEGER PRIMARY KEY,
  name    TEXT NOT NULL,
  city    TEXT,
  since   DATE
);
INSERT INTO customers VALUES
  (1, 'Ada Byrne',      'Dublin',                          '2019-03-14'),
  (2, 'Bruno Keller',   'Z' || char(252) || 'rich',        '2020-07-01'),
  (3, 'Chloe Martin',   'Lyon',                            '2021-11-23'),
  (4, 'Dev Patel',      'Leeds',                           '2022-02-08'),
  (5, 'Eva Lindqvist',  NULL,                              '2023-05-30');

CREATE TABLE products(
  record    INTEGER PRIMARY KEY,
  name      TEXT NOT NULL,
  category  TEXT,
  price     REAL
);
INSERT INTO products VALUES
  (1, 'Fountain pen',   'Writing', 24.50),
  (2, 'Ink, blue-black','Writing',  6.95),
  (3, 'Notebook A5',    'Paper',    4.20),
  (4, 'Letter paper',   'Paper',    9.80),
  (5, 'Blotter',        'Desk',     3.10),
  (6, 'Quill',          'Writing', 12.00);

CREATE TABLE orders(
  record    INTEGER PRIMARY KEY,
  customer  INTEGER REFERENCES customers(record),
  product   INTEGER REFERENCES products(record),
  qty       INTEGER,
  ordered   TEXT,
  note      TEXT
);
INSERT INTO orders VALUES
  (1, 1, 1, 1, '2024-01-09', 'gift wrap'),
  (2, 1, 2, 3, '2024-01-09', NULL),
  (3, 2, 6, 2, '2024-02-17', NULL),
  (4, 3, 3, 10, '2024-03-02', 'school term'),
  (5, 4, 4, 2, '2024-03-28', NULL),
  (6, 5, 5, 1, '2024-04-15', 'call before delivery'),
  (7, 2, 2, 1, '2024-05-06', NULL);

CREATE VIEW order_lines AS
  SELECT o.record, c.name AS customer, p.name AS product, o.qty, o.qty * p.price AS total
  FROM orders o JOIN customers c ON c.record = o.customer JOIN products p ON p.record = o.product;
COMMIT;
