"""Reads and writes table files with libraries that share no code with the client.

    other_programs.py read FILE      prints the names and rows as JSON
    other_programs.py write FOLDER   writes the files that the import tests read
"""
import datetime
import json
import os
import struct
import sys


def read_xlsx(path):
    import openpyxl
    from openpyxl.utils.escape import unescape
    cells = list(openpyxl.load_workbook(path)["Sheet1"].iter_rows())
    assert all(cell.data_type != "f" for row in cells for cell in row), "a text became a formula"
    return [[unescape(cell.value) if cell.data_type == "s" else cell.value for cell in row] for row in cells]


def read_xls(path):
    import io
    import xlrd
    complaints = io.StringIO()
    book = xlrd.open_workbook(path, formatting_info=True, logfile=complaints)
    assert book.biff_version == 80 and not complaints.getvalue(), complaints.getvalue()

    def value(cell):
        if cell.ctype == xlrd.XL_CELL_DATE:
            moment = xlrd.xldate_as_datetime(cell.value, book.datemode)
            return moment.time() if cell.value < 1 else moment
        return {xlrd.XL_CELL_EMPTY: None, xlrd.XL_CELL_BOOLEAN: bool(cell.value)}.get(cell.ctype, cell.value)

    return [[value(cell) for cell in row] for row in book.sheet_by_name("Sheet1").get_rows()]


def read_dbf(path):
    import dbfread
    table = dbfread.DBF(path)  # Finds the encoding from the file's own mark.
    return [table.field_names] + [list(record.values()) for record in table]


def spelt(value):
    """A value with its kind, so that the text "7" differs from the number 7."""
    if value is None or value == "":
        return "null"
    if isinstance(value, str):
        return "'" + value
    if isinstance(value, float) and value.is_integer():
        return str(int(value))
    return str(value).removesuffix(" 00:00:00")


NAMES = ["姓名", "学号", "人数", "电话", "比例", "混合", "日期", "在校", None, "姓名"]
ROWS = {
    1: ["张三", "0012", 3, 13800138000, 0.25, 4401031990010100, datetime.date(1990, 2, 28), True, "x", "a"],
    2: ["李\n四", None, -40, 7, 2, "无", datetime.datetime(2026, 5, 18, 9, 30), False],
    5: [None, None, None, None, None, 0.0000005],
}


def fill(write):
    for column, name in enumerate(NAMES):
        if name:
            write(0, column, name)
    for row, values in ROWS.items():
        for column, value in enumerate(values):
            if value is not None:
                write(row, column, value)


def write_xlsx(path, **options):
    import xlsxwriter
    book = xlsxwriter.Workbook(path, {"default_date_format": 'yyyy"年"m"月"d"日"', **options})
    fill(book.add_worksheet("名单").write)
    sheet = book.add_worksheet("公式")
    sheet.write_row(0, 0, ["数", "文", "真", "错", "富"])
    sheet.write_formula(1, 0, "=1+2", book.add_format({"num_format": '[Red]0"days"'}), 3)
    sheet.write_formula(1, 1, '="甲"&"乙"', None, "甲乙")
    sheet.write_boolean(1, 2, True)
    sheet.write_formula(1, 3, "=NA()", None, "#N/A")
    sheet.write_rich_string(1, 4, "前", book.add_format({"bold": True}), "后")
    book.close()


def write_xls(path, dates_1904):
    import xlwt
    from xlwt.Cell import StrCell

    class Stored(StrCell):
        """A formula with the stored result that xlwt itself never writes."""
        def __init__(self, column, result, text=""):
            self.rowx, self.colx, self.sst_idx = 1, column, 0
            self.result, self.text = result, text

        def get_biff_data(self):
            data = struct.pack("<HHH8sHLHBH", 1, self.colx, 15, self.result, 0, 0, 3, 0x1E, 0)
            text = struct.pack("<HB", len(self.text), 1) + self.text.encode("utf-16-le")
            records = [(0x0006, data)] + [(0x0207, text)] * bool(self.text)
            return b"".join(struct.pack("<HH", kind, len(body)) + body for kind, body in records)

    book = xlwt.Workbook(encoding="utf-8")
    book.dates_1904 = dates_1904
    sheet = book.add_sheet("名单")
    date = xlwt.easyxf(num_format_str='yyyy"年"m"月"d"日"')
    fill(lambda row, column, value: sheet.write(
        row, column, value, date if isinstance(value, datetime.date) else xlwt.Style.default_style))
    sheet = book.add_sheet("公式")
    for column, name in enumerate("数文真错富"):
        sheet.write(0, column, name)
    for cell in [Stored(0, struct.pack("<d", 3)), Stored(1, b"\0\0\0\0\0\0\xff\xff", "甲乙"),
                 Stored(2, b"\1\0\1\0\0\0\xff\xff"), Stored(3, b"\2\0\x2a\0\0\0\xff\xff")]:
        sheet.row(1).insert_cell(cell.colx, cell)
    sheet.write_rich_text(1, 4, ["前", ("后", xlwt.easyfont("bold on"))])
    sheet = book.add_sheet("长文")
    for row, text in enumerate(["文", "a" * 9000, "汉" * 9000]):
        sheet.write(row, 0, text)
    book.save(path)


def write_dbf(path):
    import dbf
    table = dbf.Table(path, "xm C(8); rs N(5,0); bl N(6,2); rq D; zx L; bz M", codepage="cp936")
    table.open(dbf.READ_WRITE)
    table.append(("张三", -3, 0.25, datetime.date(1990, 2, 28), True, "备注\r\n" * 200))
    table.append(("已删除", 0, 0, None, False, ""))
    table.append(("0012", None, None, None, None, ""))
    dbf.delete(table[1])
    table.close()


def write_altered(source, path, part, old, new):
    """A sound archive around a part that lies."""
    import zipfile
    with zipfile.ZipFile(source) as good, zipfile.ZipFile(path, "w") as bad:
        assert old in good.read(part)
        for name in good.namelist():
            bad.writestr(name, good.read(name).replace(old, new) if name == part else good.read(name))


def write_durations(xlsx_path, xls_path):
    """Elapsed times beside a time of day and a date whose format has a bracketed colour."""
    import xlsxwriter
    import xlwt
    date = (datetime.date(2026, 5, 18) - datetime.date(1899, 12, 30)).days
    cells = [("时长", "[hh]:mm:ss", 10.5), ("小时", "[h]:mm:ss", 10.5), ("分秒", "[mm]:ss", 0.25),
             ("时刻", "hh:mm:ss", 0.25), ("日期", "[Red]yyyy-mm-dd", date)]
    book = xlsxwriter.Workbook(xlsx_path)
    sheet = book.add_worksheet("时间")
    old_book = xlwt.Workbook(encoding="utf-8")
    old_sheet = old_book.add_sheet("时间")
    for column, (name, code, number) in enumerate(cells):
        sheet.write(0, column, name)
        sheet.write_number(1, column, number, book.add_format({"num_format": code}))
        old_sheet.write(0, column, name)
        old_sheet.write(1, column, number, xlwt.easyxf(num_format_str=code))
    book.close()
    old_book.save(xls_path)


def write_charts(path):
    """A chart sheet between two worksheets."""
    import xlsxwriter
    book = xlsxwriter.Workbook(path)
    book.add_worksheet("名单").write_column(0, 0, ["人数", 3, 4])
    chart = book.add_chart({"type": "column"})
    chart.add_series({"values": "=名单!$A$2:$A$3"})
    book.add_chartsheet("图表").set_chart(chart)
    book.add_worksheet("其他").write_column(0, 0, ["姓名", "张三"])
    book.close()


def write_renamed(source, path, rename):
    import zipfile
    with zipfile.ZipFile(source) as good, zipfile.ZipFile(path, "w") as renamed:
        for name in good.namelist():
            renamed.writestr(rename(name), good.read(name))


def write_zipped(path, parts):
    import zipfile
    with zipfile.ZipFile(path, "w") as archive:
        for name, content in parts.items():
            archive.writestr(name, content)


def write_other_zipped_workbooks():
    relations = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
    write_zipped("binary.xlsb", {
        "[Content_Types].xml": '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
                               '<Override PartName="/xl/workbook.bin" ContentType='
                               '"application/vnd.ms-excel.sheet.binary.macroEnabled.main"/></Types>',
        "_rels/.rels": '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
                       f'<Relationship Id="rId1" Type="{relations}/officeDocument" Target="xl/workbook.bin"/>'
                       '</Relationships>',
        "xl/workbook.bin": b"\x83\x01\x00\x80\x01\x00",
    })
    write_zipped("open.ods", {
        "mimetype": "application/vnd.oasis.opendocument.spreadsheet",
        "content.xml": '<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"/>',
        "META-INF/manifest.xml": "<manifest/>",
    })


if __name__ == "__main__":
    command, path = sys.argv[1:]
    if command == "read":
        rows = {".xlsx": read_xlsx, ".xls": read_xls, ".dbf": read_dbf}[os.path.splitext(path)[1]](path)
        json.dump([[spelt(value) for value in row] for row in rows], sys.stdout)
    else:
        os.chdir(path)
        write_xlsx("shared.xlsx")
        write_xlsx("inline1904.xlsx", constant_memory=True, date_1904=True)
        write_xls("plain.xls", False)
        write_xls("from1904.xls", True)
        write_dbf("other.dbf")
        sheet = "xl/worksheets/sheet1.xml"
        write_altered("shared.xlsx", "bad-row.xlsx", sheet, b'<row r="2"', b'<row r="2000000000"')
        write_altered("shared.xlsx", "bad-column.xlsx", sheet, b'r="A2"', b'r="ZZZZZZZZ2"')
        write_altered("shared.xlsx", "bad-string.xlsx", sheet, b't="s"><v>0<', b't="s"><v>2000000000<')
        write_altered("shared.xlsx", "bad-xml.xlsx", sheet, b"</worksheet>", b"")
        write_durations("durations.xlsx", "durations.xls")
        write_altered("durations.xlsx", "built-in-duration.xlsx", "xl/styles.xml", b'<xf numFmtId="165"',
                      b'<xf numFmtId="46"')
        write_charts("charts.xlsx")
        write_renamed("shared.xlsx", "backslashes.xlsx", lambda name: name.replace("/", "\\"))
        write_altered("shared.xlsx", "backslash-targets.xlsx", "xl/_rels/workbook.xml.rels", b"worksheets/",
                      b"worksheets\\")
        write_other_zipped_workbooks()
        write_altered("inline1904.xlsx", "inline-and-value.xlsx", sheet, "<is><t>张三</t></is>".encode(),
                      "<v>99</v><is><t>张三</t></is>".encode())
        write_altered("shared.xlsx", "far-corner.xlsx", sheet, b"</sheetData>",
                      b'<row r="1048576"><c r="XFD1048576"><v>1</v></c></row></sheetData>')
