// Screens and report pages as a new user meets them, written as PNG files:
//   capturas <folder>      (run under a display, e.g. xvfb-run; see docs/capturas.md)
// Works on a temporary installation; nothing of the user's own installation is touched.

#include "AbridorJanelas.h"
#include "AplicacaoProntanota.h"
#include "TfBackup.h"
#include "TfInstalora.h"
#include "Dados.h"
#include "JanelasPrograma.h"
#include "DadosImpressao.h"
#include "Instalacao.h"
#include "JanelaCadastro.h"
#include "Mensagens.h"
#include "PainelEdicaoEmpresa.h"
#include "PlataformaGravadora.h"
#include "Registro.h"
#include "SistemaRelatorios.h"
#include "TravasFirebird.h"
#include "TfBairros.h"
#include "TfCadastrosGerais.h"
#include "TfCidades.h"
#include "TfEmpresas.h"
#include "TfLogradouros.h"
#include "TfNotaPromissoria.h"
#include "TfNotaPromissoriaLite.h"
#include "DataEdit.h"
#include "MoedaEdit.h"
#include "SeletorPessoa.h"
#include "TfPrincipal.h"
#include "TfRede.h"
#include "TfUsuarios.h"
#include "PaginasUsuario.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPushButton>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTableView>
#include <QTest>

namespace {

// Answers every question with its accepting button, as a user going through the first access.
class MensagensAceita final : public Mensagens {
public:
    // A message offering the Sim button gets Sim, any other gets Ok, so confirmations on the
    // first-access path are accepted and plain notices are dismissed.
    int mostra(const Mensagem &m) override { return (m.botoes & BotaoSim) ? BotaoSim : BotaoOk; }
    RespostaAviso mostraAviso(const QString &, int, bool somenteOk, const QString &, bool) override
    {
        // Returns Ok when Ok is the only choice offered, otherwise Sim, so every warning is let
        // through in the accepting direction.
        return somenteOk ? RespostaAviso::Ok : RespostaAviso::Sim;
    }
    // Always takes the register option, as a user following the first-access prompts would.
    RespostaAviso9 mostraAviso9(const QString &, const QString &) override { return RespostaAviso9::Cadastrar; }
    int mostraSair() override { return 4; }
};

// Absolute output folder, set in main before any capture; grava and primeiraPagina resolve every
// file name against it.
QString g_saida;

// QTest::qWait keeps processing events for 300 ms, so pending layouts, focus-out checks and
// repaints finish before a window is grabbed.
void espera() { QTest::qWait(300); }

// Grabs the widget's current rendering and saves it under g_saida; the image format follows the
// suffix of nome, here always .png.
void grava(QWidget *w, const QString &nome)
{
    espera();
    w->grab().save(QDir(g_saida).filePath(nome));
}

// Finds a descendant of w by object name and type. main dereferences the result directly, so the
// login dialog must have children with exactly these names and types.
template <class T> T *filho(QWidget *w, const char *nome) { return w->findChild<T *>(QLatin1String(nome)); }

// Renders only page 1 of the last PDF the print layer wrote, at 80 dpi. With -singlefile pdftoppm
// adds no page number, so nome "RelacaoClientes" becomes exactly RelacaoClientes.png. The PDF is
// read from DadosImpressao, so this must follow the print call that produced it. QProcess::execute
// blocks until pdftoppm ends, and pdftoppm has to be on the PATH.
void primeiraPagina(const QString &nome)
{
    const QString pdf = DadosImpressao::instancia().ultimoArquivoPdf();
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                                                   QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                   QStringLiteral("1"), QStringLiteral("-singlefile"), pdf,
                                                   QDir(g_saida).filePath(nome)});
}

// Prints the register's list and turns its first page into a PNG named after the report.
void paginaDoRelatorio(JanelaCadastro &j, const QString &nome)
{
    j.imprimeLista();
    primeiraPagina(nome);
}

// The persons register as listed, one person being altered, and the list with documents.
void pessoas()
{
    TfCadastrosGerais j;
    // The window lives on the stack; with delete-on-close left on, close() would delete an object
    // that the stack also destroys.
    j.setAttribute(Qt::WA_DeleteOnClose, false);
    j.show();
    grava(&j, QStringLiteral("pessoas.png"));
    // Code 2 is the first of the clients inserted by main, so the edit screen shows a fully filled
    // record with its long name.
    j.QryPesquisa.locate(QStringLiteral("CG_CODIGO"), 2);
    j.ButAltera->click();
    grava(&j, QStringLiteral("pessoas-edicao.png"));
    // Cancelling leaves edit mode without saving before the report is printed from the list.
    j.ButCancelar->click();
    // The report name passed here is the same one primeiraPagina uses, so the PNG carries the
    // report's name.
    j.imprimeRelacao(QStringLiteral("Relação de Clientes"), QStringLiteral("RelacaoClientes"));
    primeiraPagina(QStringLiteral("RelacaoClientes"));
    j.close();
}

// The note window as listed, a note of six installments being typed, and its review.
void notas()
{
    TfNotaPromissoria j;
    j.show();
    grava(&j, QStringLiteral("notas.png"));
    // Starts a new note: 125 reais in 6 installments, the first due one month from today, sale
    // code 4521.
    j.ButNovo->click();
    j.EditValor->setValor(Moeda::deReais(125));
    j.EditTotalParcelas->setText(QStringLiteral("6"));
    j.EditVencimento->setData(QDate::currentDate().addMonths(1));
    j.EditCodVenda->setText(QStringLiteral("4521"));
    // Focus goes to the field before its text is set, so the later focus change counts as leaving
    // a typed field and runs the field's exit check, as noted for Avalista1.
    j.Emitente->Edit->setFocus();
    j.Emitente->Edit->setText(QStringLiteral("MARIA APARECIDA DOS SANTOS FIGUEIREDO ALBUQUERQUES"));
    j.Avalista1->Edit->setFocus(); // the exit check takes the registered name
    j.Avalista1->Edit->setText(QStringLiteral("ANA LUÍZA PRADO"));
    // Moving focus to the value field is what makes Avalista1 lose focus and resolve its name
    // against client 4.
    j.EditValor->setFocus();
    // Called directly so the limit is already on screen when the window is grabbed.
    j.CalculaLimite();
    grava(&j, QStringLiteral("notas-emissao.png"));
    // Saving leads to the installments review captured next.
    j.ButGravar->click();
    grava(&j, QStringLiteral("notas-revisao.png"));
    // Returns from the review and cancels the entry, so the closing window leaves the note
    // unsaved.
    j.ButVoltarParcelas->click();
    j.ButCancelar->click();
    j.close();
}

// A printed note of each model and a receipt in one and two copies, from a note with its
// guarantors and the company's logo.
void notasImpressas(Dados &m)
{
    const QDate hoje = QDate::currentDate();
    // Long addresses for clients 2, 3 and 4 (emitter and guarantors) show how the printed models
    // handle text that fills the line.
    m.DataBase.executa(QStringLiteral("UPDATE CADASTROS SET CG_ENDERECO_COMPLETO2='AVENIDA MARECHAL MANOEL DEODORO DA FONSECA, 1450, "
                                      "APTO 1201 BL 03 - JARDIM CAMBURI - VITORIA / ES - CEP 29050-001' WHERE CG_CODIGO IN (2, 3, 4)"));
    m.DataBase.executa(QStringLiteral("UPDATE EMPRESAS SET EM_FONE1='2733224455', EM_FONE2='27999887766', "
                                      "EM_ENDERECO_COMPLETO2='RUA DAS FLORES, 200 - CENTRO - VITORIA / ES' WHERE EM_CODIGO=1"));
    // Inserts installment 2 of 6 worth 1250.75, with codigo used as both NP_CODIGO and NP_SEQ.
    // partes fills the last five columns: guarantors 1 to 4 and the second emitter. For example,
    // "4, 3, NULL, NULL, NULL" gives guarantors 4 and 3 and no second emitter.
    const auto nota = [&](int codigo, const QString &partes) {
        m.DataBase.executa(QStringLiteral("INSERT INTO NOTAPROMISSORIA (NP_CODIGO, NP_SEQ, NP_PARCELA, NP_TOTAL_PARCELAS, NP_PARCELA_EXT, "
                                          "NP_COD_CREDOR, NP_COD_EMITENTE, NP_COD_CIDADE, NP_COD_PRACA, NP_DT_EMISSAO, NP_DT_VENCIMENTO, "
                                          "NP_VALOR, NP_SALDO_DEVEDOR, NP_VALOR_PGTO, NP_STATUS, NP_COD_AVALISTA1, NP_COD_AVALISTA2, "
                                          "NP_COD_AVALISTA3, NP_COD_AVALISTA4, NP_COD_EMITENTE2) VALUES (%1, %1, 2, 6, '4521/2', 1, 2, 1, 1, "
                                          "'%2', '%3', 1250.75, 1250.75, 0, 'N', %4)")
                               .arg(codigo)
                               .arg(hoje.toString(Qt::ISODate), hoje.addMonths(2).toString(Qt::ISODate), partes));
    };
    nota(50, QStringLiteral("4, 3, NULL, NULL, NULL"));
    // Note 51 carries four guarantors (4, 3, 1, 4) and client 3 as second emitter, to print the
    // fullest layout.
    nota(51, QStringLiteral("4, 3, 1, 4, 3"));
    // Moves the generator past the inserted codes, so a code the program draws next is 52 and
    // cannot collide with them.
    m.DataBase.executa(QStringLiteral("SET GENERATOR COD_NOTAPROMISSORIA TO 51"));
    TfNotaPromissoria j;
    j.show();
    j.CheckTodas->click();
    // Selects the grid row matching the located record, so ReimprimirEsta prints that note. It
    // also switches the company's note model before printing, and saves page 1 under relatorio.
    const auto imprime = [&](int codigo, const QString &modelo, const QString &relatorio) {
        j.QryPesquisa.locate(QStringLiteral("NP_CODIGO"), codigo);
        j.GridLista->selectRow(j.QryPesquisa.recNo());
        m.CF_MODELO_PROMIS = modelo;
        j.ReimprimirEsta();
        primeiraPagina(relatorio);
    };
    imprime(50, QStringLiteral("21cm x 10cm"), QStringLiteral("NP21cmx10cm"));
    imprime(50, QStringLiteral("15cm x 7cm"), QStringLiteral("NP15cmx7cm"));
    imprime(50, QStringLiteral("21cm x 10cm (SEM AVALISTA)"), QStringLiteral("NP21cmx10cmSEM"));
    imprime(51, QStringLiteral("21cm x 10cm"), QStringLiteral("NP21cmx15cm"));
    j.QryPesquisa.locate(QStringLiteral("NP_CODIGO"), 50);
    j.GridLista->selectRow(j.QryPesquisa.recNo());
    // Note 50 is paid in part: 450.25 of 1250.75, which should leave 800.50 owing.
    // notasPesquisaERecebimento reopens this same installment.
    j.ButRecebe->click();
    j.EditVlPago->setValor(Moeda::deDouble(450.25));
    j.ButGravaPgto->click(); // a partial payment, with "1 via"
    primeiraPagina(QStringLiteral("ReciboPromissoria"));
    // The second receipt file; the function's description pairs the two files with one and two
    // copies.
    j.ReimprimeRecibo(true);
    primeiraPagina(QStringLiteral("ReciboPromissoria2"));
    j.close();
}

// The note window's search area with a search by emitter, its list report, the selection
// panel with two installments ticked, and the payment area of a partly paid installment.
void notasPesquisaERecebimento()
{
    TfNotaPromissoria j;
    j.show();
    // The first click shows the search area; the second click further down hides it again.
    j.ButPesquisar->click();
    // Only notes 50 and 51 have client 2 (MARIA ...) as emitter; main's notes all use client 1, so
    // the search lists just those two.
    j.PesqEditEmitente->setText(QStringLiteral("MARIA"));
    j.ButBuscar->click();
    grava(&j, QStringLiteral("notas-pesquisa.png"));
    // Prints the notes the list is showing, which here are the search's results.
    j.RelacaoExibidas();
    primeiraPagina(QStringLiteral("RelacaoNotasPromissorias"));
    j.ButPesquisar->click(); // hides the area, keeps the list

    j.SelecionarPromissorias();
    QAbstractItemModel *selecao = j.GridSelecao->model();
    // Row 0's flags decide which columns hold check boxes. Rows 0 and 2 are ticked in each such
    // column, so the selection grid needs at least three rows.
    for (int coluna = 0; coluna < selecao->columnCount(); ++coluna)
        if (selecao->flags(selecao->index(0, coluna)) & Qt::ItemIsUserCheckable)
            for (int linha : {0, 2}) selecao->setData(selecao->index(linha, coluna), Qt::Checked, Qt::CheckStateRole);
    grava(&j, QStringLiteral("notas-selecao.png"));
    // Called before the panel is closed, so the ticks made for the picture are handled by the
    // window's own code.
    j.marcaSelecao(false);
    j.ButFecharSelecao->click();

    j.CheckTodas->click();
    // Note 50 is the installment partly paid in notasImpressas, so this function must run after
    // that one.
    j.QryPesquisa.locate(QStringLiteral("NP_CODIGO"), 50);
    j.GridLista->selectRow(j.QryPesquisa.recNo());
    j.ButRecebe->click();
    // Typing 300 against the remaining balance gives the area a new balance to show.
    j.EditVlPago->setValor(Moeda::deDouble(300));
    j.EditDtPgto->setFocus(); // leaving the amount shows the balance to be
    grava(&j, QStringLiteral("notas-recebimento.png"));
    // Cancelling keeps the 300 from being stored.
    j.ButCancelaPgto->click();
    j.close();
}

// The users register as listed and the first user altered on its permissions page.
void usuarios()
{
    TfUsuarios j;
    j.setAttribute(Qt::WA_DeleteOnClose, false);
    j.show();
    grava(&j, QStringLiteral("usuarios.png"));
    // Alters the user the list is on, which is the first one, and then opens its permissions page.
    j.ButAltera->click();
    j.Paginas->mostraPagina(PaginasUsuario::Permissoes);
    grava(&j, QStringLiteral("usuarios-permissoes.png"));
    j.ButCancelar->click();
    j.close();
}

// The network window: its help panel as it opens, then its two roles, this computer as the
// server and as a station.
void rede()
{
    TfRede j;
    j.setAttribute(Qt::WA_DeleteOnClose, false);
    j.show();
    // The help panel is what the window shows on opening; closing it uncovers the two role
    // choices.
    grava(&j, QStringLiteral("rede-ajuda.png"));
    j.FecharAjudaClick();
    j.RadioServidor->click();
    grava(&j, QStringLiteral("rede-servidor.png"));
    // The station role needs the server's name and address; a private-network address is used as
    // the example.
    j.RadioCliente->click();
    j.EditNomeServidor->setText(QStringLiteral("SERVIDOR-LOJA"));
    j.EditIPServidor->setText(QStringLiteral("192.168.0.10"));
    grava(&j, QStringLiteral("rede-cliente.png"));
    j.close();
}

// J must be default-constructible and a JanelaCadastro, since paginaDoRelatorio takes one. Each
// use yields the listed screen and the first page of its list report.
template <class J> void cadastro(const QString &tela, const QString &relatorio)
{
    J j;
    j.setAttribute(Qt::WA_DeleteOnClose, false);
    j.show();
    grava(&j, tela);
    paginaDoRelatorio(j, relatorio);
    j.close();
}

// A logo as a user would choose it: a JPEG wider than high.
QString logotipoExemplo(const QString &pasta)
{
    // 320x200 canvas with a rounded block inset 20 px on each side (280x160, corner radius 30) and
    // "LM" centred in it. Being wider than high, it tests how the logo is fitted.
    QImage imagem(320, 200, QImage::Format_RGB32);
    imagem.fill(QColor(250, 250, 250));
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(30, 90, 160));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRect(20, 20, 280, 160), 30, 30);
    p.setPen(Qt::white);
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 54, QFont::Bold));
    p.drawText(QRect(20, 20, 280, 160), Qt::AlignCenter, QStringLiteral("LM"));
    p.end();
    const QString arquivo = QDir(pasta).filePath(QStringLiteral("logo-exemplo.jpg"));
    // Written at JPEG quality 95 into the caller's folder, the temporary one in main, so nothing
    // lands outside it.
    imagem.save(arquivo, "JPG", 95);
    return arquivo;
}

// The companies register in edit mode (choosing a logo for the company logged into) and in
// normal mode after the save, its list report, and the main window showing that logo.
void empresas(TfPrincipal &principal, const QString &pastaTemporaria)
{
    PlataformaGravadora plataforma;
    // The recording platform answers the next file dialog with the logo's path, so ButLogotipo
    // picks the file without a real dialog opening.
    plataforma.respostasDialogos = {logotipoExemplo(pastaTemporaria)};
    Plataforma::instala(&plataforma);
    // The platform must be installed before this click, since the logo button below asks it for
    // the file.
    principal.ImagemLogotipoClick(); // the logo click: the company logged into, in alter mode
    auto *j = qobject_cast<TfEmpresas *>(principal.janelaAberta(TipoJanela::Empresas));
    // Without the companies window there is nothing to capture.
    if (!j) return;
    j->resize(1200, 720);
    j->Edicao->ButLogotipo->click();
    grava(j, QStringLiteral("empresas-edicao.png"));
    // Saving stores the logo on the company logged into; that is what the main window shows in the
    // last capture.
    j->ButGravar->click();
    grava(j, QStringLiteral("empresas.png"));
    paginaDoRelatorio(*j, QStringLiteral("RelacaoEmpresas"));
    j->close();
    // Removed before the function returns, because plataforma is a local that ends with it.
    Plataforma::instala(nullptr);
    grava(&principal, QStringLiteral("principal-logotipo.png"));
}

// The simplified-note window as listed, a note of four installments being typed and its
// review, and one installment printed on its note page.
void notasSimplificadas(Dados &m)
{
    const QDate hoje = QDate::currentDate();
    // Installment 1 of the first note paid, installment 2 paid in part three days ago.
    const struct { int codigo, parcela, total, meses, diasPgto; const char *emitente, *documento, *valor, *pago, *status; } notas[] = {
        {1, 1, 3, -1, -31, "JOÃO CARLOS PEREIRA", "52998224725", "180.00", "180.00", "P"},
        {2, 2, 3, 0, -3, "JOÃO CARLOS PEREIRA", "52998224725", "180.00", "80.00", "N"},
        {3, 3, 3, 1, 0, "JOÃO CARLOS PEREIRA", "52998224725", "180.00", "0", "N"},
        {4, 1, 2, 0, 0, "SEBASTIANA ROCHA DE OLIVEIRA", "11144477735", "95.50", "0", "N"},
        {5, 2, 2, 1, 0, "SEBASTIANA ROCHA DE OLIVEIRA", "11144477735", "95.50", "0", "N"},
        {6, 1, 1, 2, 0, "MERCEARIA BOA VISTA LTDA", "11222333000181", "640.00", "0", "N"}};
    // Each row's emission date is today minus parcela months and its due date today plus meses
    // months. The balance is computed in SQL as value minus paid; for note 2 that is 180.00 -
    // 80.00 = 100.00. NPL_VALOR_TEMP takes the paid amount. A nonzero diasPgto becomes a quoted
    // date that many days from today, and zero becomes NULL. So note 1 was paid 31 days ago and
    // note 2 three days ago.
    for (const auto &n : notas)
        m.DataBase.executa(QStringLiteral("INSERT INTO NOTAPROMISSORIALITE (NPL_CODIGO, NPL_PARCELA, NPL_TOTAL_PARCELAS, NPL_DT_EMISSAO, "
                                          "NPL_DT_VENCIMENTO, NPL_VALOR, NPL_VALOR_PGTO, NPL_SALDO_DEVEDOR, NPL_VALOR_TEMP, NPL_EMITENTE, "
                                          "NPL_EMITENTE_DOC, NPL_EMITENTE_ENDERECO, NPL_CREDOR, NPL_CREDOR_DOC, NPL_CIDADE, NPL_PRACA, "
                                          "NPL_STATUS, NPL_DT_PAGAMENTO) VALUES (%1, %2, %3, '%4', '%5', %6, %7, %6 - %7, %7, '%8', '%9', "
                                          "'RUA DAS PALMEIRAS, 85 - CENTRO - SERRA / ES', 'LOJA MODELO COMÉRCIO LTDA', '11222333000181', "
                                          "'VITORIA - ES', 'VITORIA - ES', '%10', %11)")
                               .arg(n.codigo).arg(n.parcela).arg(n.total)
                               .arg(hoje.addMonths(-n.parcela).toString(Qt::ISODate), hoje.addMonths(n.meses).toString(Qt::ISODate),
                                    QLatin1String(n.valor), QLatin1String(n.pago), QString::fromUtf8(n.emitente),
                                    QLatin1String(n.documento), QLatin1String(n.status),
                                    n.diasPgto ? QLatin1Char('\'') + hoje.addDays(n.diasPgto).toString(Qt::ISODate) + QLatin1Char('\'')
                                               : QStringLiteral("NULL")));
    // Keeps the program's next simplified-note code at 7, after the six rows inserted here.
    m.DataBase.executa(QStringLiteral("SET GENERATOR COD_NOTAPROMISSORIALITE TO 6"));

    TfNotaPromissoriaLite j;
    j.setAttribute(Qt::WA_DeleteOnClose, false);
    j.show();
    // Note 2, the one paid in part, is selected so the list shows a partly paid row and
    // ReimprimirEsta prints it.
    j.QryPesquisa.locate(QStringLiteral("NPL_CODIGO"), 2);
    j.GridLista->selectRow(j.QryPesquisa.recNo());
    grava(&j, QStringLiteral("notas-simplificadas.png"));
    j.ReimprimirEsta();
    primeiraPagina(QStringLiteral("NotasPromissoriasLite"));

    j.ButNovoClick();
    // A new note of 212.40 split into 4 installments, the first due one month from today.
    j.EditValor->setValor(Moeda::deDouble(212.40));
    j.EditTotalParcelas->setText(QStringLiteral("4"));
    j.EditVencimento->setData(hoje.addMonths(1));
    j.EditCredor->setText(QStringLiteral("LOJA MODELO COMÉRCIO LTDA"));
    j.EditCredorDoc->setText(QStringLiteral("11222333000181"));
    j.EditCidade->setText(QStringLiteral("VITORIA - ES"));
    j.EditEmitente->setText(QStringLiteral("ROSÂNGELA MARIA DE JESUS"));
    j.EditEmitenteDoc->setText(QStringLiteral("52998224725"));
    j.EditEndereco->setText(QStringLiteral("AVENIDA CENTRAL, 1200 - LARANJEIRAS - SERRA / ES"));
    j.EditPraca->setText(QStringLiteral("VITORIA - ES"));
    // The address is longer than the field; putting the cursor at 0 makes the capture show its
    // start rather than its end.
    j.EditEndereco->setCursorPosition(0);
    j.EditValor->setFocus();
    grava(&j, QStringLiteral("notas-simplificadas-emissao.png"));
    // Saving leads to the installments review.
    j.ButGravarClick();
    grava(&j, QStringLiteral("notas-simplificadas-revisao.png"));
    j.ButVoltarParcelasClick();
    j.ButCancelarClick(); // the note given up leaves nothing stored
    j.close();
}

} // namespace

int main(int argc, char **argv)
{
    AplicacaoProntanota app(argc, argv); // Qt's own texts in Portuguese, as in the programs
    // Exactly one argument, the output folder; otherwise it exits with code 2 before anything is
    // created.
    if (app.arguments().size() != 2) {
        qWarning("uso: capturas <pasta>");
        return 2;
    }
    // Made absolute now, because the current directory changes further down and relative names
    // would then resolve elsewhere.
    g_saida = QDir(app.arguments().at(1)).absolutePath();
    QDir().mkpath(g_saida);
    // Every installation file of this run lives here, and QTemporaryDir removes the folder when
    // main returns.
    QTemporaryDir temp;
    // The per-user configuration folder and the program's base folder are both pointed into the
    // temporary one before anything reads or writes them.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(temp.filePath(QStringLiteral("config"))));
    qputenv("PRONTANOTA_BASE", QFile::encodeName(temp.path()));
    const QString pasta = temp.filePath(QStringLiteral("Prontanota"));
    TravasFirebird::define(pasta);
    // Creates a fresh installation in the temporary folder as of today; the report definitions are
    // then copied into its Relatorios folder.
    Instalacao::prepara(pasta, QDate::currentDate());
    QFile::copy(QStringLiteral(PN_RELATORIOS_RAV), pasta + QStringLiteral("/Relatorios/Relatorios.rav"));
    Registro::escreveTexto(QStringLiteral("RecenteInstal"), QStringLiteral("N"));
    QDir::setCurrent(pasta);
    // Printed PDFs go to a pdf folder inside the temporary one, where primeiraPagina later picks
    // up the last one.
    qputenv(SistemaRelatorios::VariavelPdf, QFile::encodeName(temp.filePath(QStringLiteral("pdf"))));

    Mensagens::defineTituloAplicacao(QStringLiteral("Prontanota - Brelo"));
    // Installed before any window is built, so every question has an answer. It stays installed
    // until the main window is destroyed.
    MensagensAceita respostas;
    Mensagens::instala(&respostas);
    JanelasPrograma::registra(); // the main window's buttons as the program has them
    auto principal = std::make_unique<TfPrincipal>();
    Dados modulo;
    // Created before any report is printed, tied to the data module.
    DadosImpressao impressao(&modulo);

    QDialog *login = principal->criaLogin();
    login->show();
    // The first capture: the login dialog as a new user first sees it.
    grava(login, QStringLiteral("login.png"));

    filho<QLineEdit>(login, "EditUsuario")->setText(QStringLiteral("ADMIN"));
    // With the ADMIN user, the dialog moves to the first-access page that the accepting answers
    // lead through.
    filho<QAbstractButton>(login, "ButGravar")->click();
    grava(login, QStringLiteral("primeiro-acesso.png"));

    // Fills the first-access form as a company in Vitória, ES, then starts; the short wait lets
    // the program finish setting up before data is inserted.
    filho<QAbstractButton>(login, "RadioEmpresa")->click();
    filho<QLineEdit>(login, "EditNome1")->setText(QStringLiteral("LOJA MODELO COMÉRCIO LTDA"));
    filho<QLineEdit>(login, "EditNome2")->setText(QStringLiteral("LOJA MODELO"));
    filho<QLineEdit>(login, "EditCPFCNPJ")->setText(QStringLiteral("11222333000181"));
    filho<QComboBox>(login, "ComboEstado")->setCurrentText(QStringLiteral("ES"));
    filho<QLineEdit>(login, "EditCidade")->setText(QStringLiteral("VITORIA"));
    filho<QAbstractButton>(login, "ButComecar")->click();
    espera();

    // A few installments and localities, so the screens show what a working day shows.
    const QDate hoje = QDate::currentDate();
    // Client 1, born forty years before today, is the creditor, emitter, city and place code of
    // every note inserted next.
    modulo.DataBase.executa(QStringLiteral("INSERT INTO CADASTROS (CG_CODIGO, CG_NOME, CG_ESPECIE, CG_TIPO_PESSOA, CG_CPF_CNPJ, "
                                           "CG_DT_NASC, CG_ENDERECO_COMPLETO2, CG_EXIBIR) VALUES (1, 'JOSÉ DA SILVA', 'C', 'F', "
                                           "'11144477735', '%1', 'RUA DAS FLORES, 88 - CENTRO - VITORIA / ES - CEP 29010-000', 'T')")
                                .arg(hoje.addYears(-40).toString(Qt::ISODate)));
    // Notes as the shop issues them: installments with their labels, emission and due dates,
    // one of them paid.
    const struct {
        int seq, parcela, total, emissao, vencimento;
        const char *rotulo, *valor;
        bool paga;
    } parcelas[] = {{1, 1, 3, -50, -20, "1 / 3", "240.00", false}, {1, 2, 3, -50, 10, "2 / 3", "240.00", false},
                    {1, 3, 3, -50, 40, "3 / 3", "240.00", false},  {2, 1, 2, -33, -3, "1 / 2", "89.90", false},
                    {2, 2, 2, -33, 27, "2 / 2", "89.90", false},   {3, 1, 1, -30, 0, "1 / 1", "150.00", false},
                    {4, 1, 2, -56, -26, "4521/1", "310.50", true}, {4, 2, 2, -56, 4, "4521/2", "310.50", false}};
    // Codes run from 1 to 8 in table order, and emission and due dates are day offsets from today.
    // A paid row gets its due date as payment date, balance 0, paid equal to value and status P;
    // the others keep the full value as balance. For example, the seventh row is emitted 56 days
    // ago and was due and paid 26 days ago.
    int codigo = 1;
    for (const auto &p : parcelas)
        modulo.DataBase.executa(
            QStringLiteral("INSERT INTO NOTAPROMISSORIA (NP_CODIGO, NP_SEQ, NP_PARCELA, NP_TOTAL_PARCELAS, NP_PARCELA_EXT, "
                           "NP_COD_CREDOR, NP_COD_EMITENTE, NP_COD_CIDADE, NP_COD_PRACA, NP_DT_EMISSAO, NP_DT_VENCIMENTO, "
                           "NP_DT_PAGAMENTO, NP_VALOR, NP_SALDO_DEVEDOR, NP_VALOR_PGTO, NP_VALOR_TEMP, NP_STATUS) "
                           "VALUES (%1, %2, %3, %4, '%5', 1, 1, 1, 1, '%6', '%7', %8, %9, %10, %11, %11, '%12')")
                .arg(codigo++).arg(p.seq).arg(p.parcela).arg(p.total)
                .arg(QString::fromUtf8(p.rotulo), hoje.addDays(p.emissao).toString(Qt::ISODate),
                     hoje.addDays(p.vencimento).toString(Qt::ISODate),
                     p.paga ? QStringLiteral("'%1'").arg(hoje.addDays(p.vencimento).toString(Qt::ISODate)) : QStringLiteral("NULL"),
                     QString::fromUtf8(p.valor), p.paga ? QStringLiteral("0") : QString::fromUtf8(p.valor),
                     p.paga ? QString::fromUtf8(p.valor) : QStringLiteral("0"), p.paga ? QStringLiteral("P") : QStringLiteral("N")));
    // codigo has gone one past the last code, so the generator is set to 8.
    modulo.DataBase.executa(QStringLiteral("SET GENERATOR COD_NOTAPROMISSORIA TO %1").arg(codigo - 1));
    const char *cidades[] = {"SERRA", "VILA VELHA", "CARIACICA", "GUARAPARI", "ARACRUZ", "LINHARES", "COLATINA"};
    // Cities take codes 100 to 106; the second company inserted later points at 100.
    codigo = 100;
    for (const char *c : cidades)
        modulo.DataBase.executa(QStringLiteral("INSERT INTO CIDADES (CD_CODIGO, CD_NOME, CD_UF, CD_COD_ESTADO, CD_EXIBIR) "
                                               "VALUES (%1, '%2', 'ES', 8, 'T')").arg(codigo++).arg(QLatin1String(c)));
    // Names as long as the registers take: 50 characters.
    const char *bairros[] = {"CENTRO", "JARDIM CAMBURI", "JARDIM DAS ACÁCIAS E PALMEIRAS IMPERIAIS DO NORTE", "JUCUTUQUARA",
                             "MARUÍPE"};
    // Neighbourhood i and street i share code i. The postal code is "2905000" followed by that
    // code, so code 3 gives 29050003.
    codigo = 1;
    const char *logradouros[] = {"DAS FLORES", "MARECHAL MANOEL DEODORO DA FONSECA PRIMEIRO TRECHO", "DOS COQUEIROS",
                                 "NOSSA SENHORA DA PENHA", "VEREADOR NILO VENTORIM"};
    for (const char *b : bairros) {
        modulo.DataBase.executa(QStringLiteral("INSERT INTO BAIRROS (BR_CODIGO, BR_NOME, BR_COD_CIDADE, BR_EXIBIR) VALUES (%1, '%2', 1, 'T')")
                                    .arg(codigo).arg(QString::fromUtf8(b)));
        modulo.DataBase.executa(QStringLiteral("INSERT INTO LOGRADOUROS (LG_CODIGO, LG_NOME, LG_TIPO, LG_CEP, LG_COD_CIDADE, LG_EXIBIR) "
                                               "VALUES (%1, '%2', 'AVENIDA (AV)', '2905000%1', 1, 'T')")
                                    .arg(codigo).arg(QString::fromUtf8(logradouros[codigo - 1])));
        ++codigo;
    }
    const struct { int codigo; const char *nome, *tipo, *documento, *rg, *complemento; } clientes[] = {
        {2, "MARIA APARECIDA DOS SANTOS FIGUEIREDO ALBUQUERQUES", "F", "52998224725", "MG-12.345.678-X", "APTO 1201 BL 03"},
        {3, "COMERCIAL DE ALIMENTOS SERRANA DO ESPÍRITO SANTO", "J", "11222333000181", "082.345.67-8", "LOJA 2"},
        {4, "ANA LUÍZA PRADO", "F", "11144477735", "3.456.789", ""}};
    // Clients 2 to 4 all live at number 1450, in city 1, neighbourhood 3 and street 2, the longest
    // names. Their registration date is today minus their own code in days.
    for (const auto &c : clientes)
        modulo.DataBase.executa(QStringLiteral("INSERT INTO CADASTROS (CG_CODIGO, CG_NOME, CG_ESPECIE, CG_TIPO_PESSOA, CG_CPF_CNPJ, "
                                               "CG_RG_IE, CG_COMPLEMENTO, CG_NUMERO, CG_COD_CIDADE, CG_COD_BAIRRO, CG_COD_LOGRADOURO, "
                                               "CG_DT_CAD, CG_DT_NASC, CG_EXIBIR) VALUES (%1, '%2', 'C', '%3', '%4', '%5', '%6', '1450', "
                                               "1, 3, 2, '%7', '1984-12-25', 'T')")
                                    .arg(c.codigo).arg(QString::fromUtf8(c.nome), QLatin1String(c.tipo), QLatin1String(c.documento),
                                                       QLatin1String(c.rg), QLatin1String(c.complemento),
                                                       hoje.addDays(-c.codigo).toString(Qt::ISODate)));
    // Keeps new client codes from colliding with the four inserted rows.
    modulo.DataBase.executa(QStringLiteral("SET GENERATOR COD_CADASTROS TO 4"));
    // Opened after the inserts, so the main window's reminders reflect the installments just
    // stored.
    principal->AbreTabelasLembretes();
    principal->resize(1280, 800);
    principal->show();
    grava(principal.get(), QStringLiteral("principal.png"));

    // Order matters from here on: notas relies on clients 2 and 4, and notasPesquisaERecebimento
    // relies on the notes added by notasImpressas.
    cadastro<TfCidades>(QStringLiteral("cidades.png"), QStringLiteral("RelacaoCidades"));
    cadastro<TfBairros>(QStringLiteral("bairros.png"), QStringLiteral("RelacaoBairros"));
    cadastro<TfLogradouros>(QStringLiteral("logradouros.png"), QStringLiteral("RelacaoLogradouros"));
    pessoas();
    notas();
    usuarios();
    rede();

    // A second company, so the companies register lists more than the one made at first access.
    modulo.DataBase.executa(QStringLiteral("INSERT INTO EMPRESAS (EM_CODIGO, EM_NOME, EM_FANTASIA, EM_TIPO_PESSOA, EM_CPF_CNPJ, "
                                           "EM_FONE1, EM_COD_CIDADE) VALUES (2, 'MARIA APARECIDA SOUZA', 'MARIA APARECIDA SOUZA', "
                                           "'F', '52998224725', '27999887766', 100)"));
    modulo.DataBase.executa(QStringLiteral("SET GENERATOR COD_EMPRESAS TO 2"));
    empresas(*principal, temp.path());
    notasImpressas(modulo);
    notasPesquisaERecebimento();
    notasSimplificadas(modulo);

    {
        // The pages show the installation's folders: those of a shop's computer, not the
        // temporary ones of this run (nothing is copied while the pages are only shown).
        const QString banco = modulo.PathBancoDados, destino = modulo.PathBackup;
        modulo.PathBancoDados = QStringLiteral("/home/loja/Brelo/Prontanota/Dados/BD.FDB");
        modulo.PathBackup = QStringLiteral("/home/loja/Brelo/Prontanota/Backup/");
        TfBackup b;
        b.setAttribute(Qt::WA_DeleteOnClose, false);
        // Each page is prepared before its capture while the paths above are in place.
        b.preparaPagina(PaginaBackup::Backup, false);
        b.show();
        grava(&b, QStringLiteral("backup.png"));
        b.preparaPagina(PaginaBackup::Restauracao, false);
        grava(&b, QStringLiteral("restauracao.png"));
        b.close();
        // The real paths are restored before anything else uses the module.
        modulo.PathBancoDados = banco;
        modulo.PathBackup = destino;
    }
    {
        TfInstalora i;
        i.show();
        grava(&i, QStringLiteral("instalora.png"));
        // The installer window is closed through its own exit routine before it leaves scope.
        i.Sair();
    }

    // Destroyed explicitly, because declaration order would otherwise destroy the data module and
    // print object before the main window that uses them.
    principal.reset();
    // The answers object is removed only once no window is left to ask it anything.
    Mensagens::instala(nullptr);
    // Leaves the installation folder before QTemporaryDir deletes it on return.
    QDir::setCurrent(QDir::tempPath());
    return 0;
}
