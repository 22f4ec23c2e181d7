// Two stations on one database server: the windows of station A saving rows that station B
// changed and committed after A read them. A save writes only what it changed; it is refused,
// with the window back on the stored values, when B changed what it writes or derives.

#include "Dados.h"
#include "DataEdit.h"
#include "Digitacao.h"
#include "InstalacaoTeste.h"
#include "MensagensRoteiro.h"
#include "MoedaEdit.h"
#include "PainelEdicaoCliente.h"
#include "Registro.h"
#include "RelogioFixo.h"
#include "ServidorTeste.h"
#include "TesteJanelas.h"
#include "TfCadastrosGerais.h"
#include "TfNotaPromissoria.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const QString Recusa = QStringLiteral("alterado em outro computador");

// The other computer: its own connection through the server.
struct Estacao {
    explicit Estacao(const QString &nome) : tr(banco, QStringLiteral("TransEstacao"))
    {
        banco.parametros = BancoDados::parametrosPadrao();
        banco.nome = nome;
        banco.conecta();
    }
    BancoDados banco;
    Transacao tr;
};

void entra(QWidget *w, const QString &texto)
{
    w->setFocus();
    if (auto *e = qobject_cast<QLineEdit *>(w)) e->clear();
    digita(w, texto);
}

} // namespace

class TstEstacoes : public QObject {
    Q_OBJECT

    std::unique_ptr<ServidorTeste> servidor;
    std::unique_ptr<InstalacaoTeste> inst;
    std::unique_ptr<Dados> dm;
    std::unique_ptr<MensagensRoteiro> msg;
    std::unique_ptr<RelogioFixo> relogio;
    std::unique_ptr<Estacao> b;

    void executa(const QString &sql) { dm->DataBase.executa(sql); }
    // What B reads now (committed).
    QString le(const QString &sql)
    {
        Transacao tr(b->banco);
        Query q(b->banco, tr);
        q.sql.defineTexto(sql);
        q.open();
        QStringList r;
        for (int c = 0; c < q.columnCount(); ++c) r.append(q.field(c).asString());
        return r.join(QLatin1Char('|'));
    }
    void verificaMensagens()
    {
        QString porque;
        QVERIFY2(msg->verificaFim(&porque), qPrintable(porque));
    }
    template <class J> std::unique_ptr<J> abre()
    {
        auto j = std::make_unique<J>();
        j->setAttribute(Qt::WA_DeleteOnClose, false);
        j->show();
        j->activateWindow();
        [&] { QVERIFY(QTest::qWaitForWindowActive(j.get())); }();
        QCoreApplication::processEvents();
        return j;
    }

private Q_SLOTS:
    void initTestCase()
    {
        servidor = std::make_unique<ServidorTeste>();
        QVERIFY2(servidor->inicia(), qPrintable(servidor->erro()));
    }
    void cleanupTestCase() { servidor.reset(); }
    void init()
    {
        inst = std::make_unique<InstalacaoTeste>();
        Registro::escreveBooleano(QStringLiteral("VersaoEmbarcada"), false);
        Registro::escreveTexto(QStringLiteral("NomeServidor"), servidor->endereco());
        Registro::escreveTexto(QStringLiteral("Porta"), QString::number(servidor->porta()));
        dm = inst->conectaComoMaster();
        QVERIFY(dm->DataBase.nome.startsWith(servidor->endereco()));
        b = std::make_unique<Estacao>(servidor->nomeBanco(dm->PathBancoDados));
        msg = std::make_unique<MensagensRoteiro>();
        relogio = std::make_unique<RelogioFixo>(QDate(2027, 1, 10));
        executa(QStringLiteral("INSERT INTO CIDADES (CD_CODIGO, CD_NOME, CD_UF, CD_EXIBIR) VALUES (1, 'SAO PAULO', 'SP', 'T')"));
        executa(QStringLiteral("INSERT INTO EMPRESAS (EM_CODIGO, EM_NOME, EM_TIPO_PESSOA, EM_COD_CIDADE) VALUES (1, 'LOJA', 'J', 1)"));
        executa(QStringLiteral("INSERT INTO CADASTROS (CG_CODIGO, CG_NOME, CG_ESPECIE, CG_TIPO_PESSOA, CG_EXIBIR, CG_NUMERO, CG_PTREF) "
                               "VALUES (21, 'MARIA DA SILVA', 'C', 'F', 'T', '10', 'ESQUINA')"));
        executa(QStringLiteral("INSERT INTO NOTAPROMISSORIA (NP_CODIGO, NP_SEQ, NP_PARCELA, NP_TOTAL_PARCELAS, NP_PARCELA_EXT, "
                               "NP_VALOR, NP_SALDO_DEVEDOR, NP_VALOR_PGTO, NP_VALOR_TEMP, NP_STATUS, NP_COD_CREDOR, "
                               "NP_COD_EMITENTE, NP_COD_CIDADE, NP_COD_PRACA, NP_DT_EMISSAO, NP_DT_VENCIMENTO) "
                               "VALUES (1, 1, 1, 1, '1 / 1', 100, 100, 0, 0, 'N', 1, 21, 1, 1, '2027-01-02', '2027-01-12')"));
        dm->CodEmpresaLogada = 1;
    }
    void cleanup()
    {
        b.reset();
        relogio.reset();
        msg.reset();
        dm.reset();
        inst.reset();
    }

    // A alters the due date while B receives the installment in full: both stay.
    void alteracaoMantemPagamentoDeOutraEstacao()
    {
        auto j = abre<TfNotaPromissoria>();
        j->ButAltera->click();
        entra(j->EditVencimento, QStringLiteral("20/01/2027"));
        b->banco.executa(QStringLiteral("UPDATE NOTAPROMISSORIA SET NP_VALOR_PGTO=100, NP_VALOR_TEMP=100, NP_SALDO_DEVEDOR=0, "
                                        "NP_STATUS='P', NP_DT_PAGAMENTO='2027-01-10' WHERE NP_CODIGO=1"));
        j->ButGravar->click();
        verificaMensagens();
        QCOMPARE(j->modo(), int(TfNotaPromissoria::Normal));
        QCOMPARE(le(QStringLiteral("SELECT NP_DT_VENCIMENTO, NP_VALOR, NP_VALOR_PGTO, NP_SALDO_DEVEDOR, NP_STATUS, NP_DT_PAGAMENTO "
                                   "FROM NOTAPROMISSORIA")),
                 QStringLiteral("20/01/2027|100,00|100,00|0,00|P|10/01/2027"));
    }

    // A alters the value, so the balance it derives from the amount paid it read; B received
    // meanwhile: A's save is refused and the window shows the stored installment.
    void alteracaoDoValorRecusadaAposPagamento()
    {
        auto j = abre<TfNotaPromissoria>();
        j->ButAltera->click();
        entra(j->EditValor, QStringLiteral("120,00"));
        b->banco.executa(QStringLiteral("UPDATE NOTAPROMISSORIA SET NP_VALOR_PGTO=40, NP_VALOR_TEMP=40, NP_SALDO_DEVEDOR=60, "
                                        "NP_DT_PAGAMENTO='2027-01-10' WHERE NP_CODIGO=1"));
        msg->espera(Recusa);
        j->ButGravar->click();
        verificaMensagens();
        QCOMPARE(j->modo(), int(TfNotaPromissoria::Normal));
        QCOMPARE(le(QStringLiteral("SELECT NP_VALOR, NP_VALOR_PGTO, NP_SALDO_DEVEDOR, NP_STATUS FROM NOTAPROMISSORIA")),
                 QStringLiteral("100,00|40,00|60,00|N"));
        QCOMPARE(j->LabelSaldo->text(), QStringLiteral("R$ 60,00"));
        // Altered again from the current values, the save goes through.
        j->ButAltera->click();
        entra(j->EditValor, QStringLiteral("120,00"));
        j->ButGravar->click();
        verificaMensagens();
        QCOMPARE(le(QStringLiteral("SELECT NP_VALOR, NP_VALOR_PGTO, NP_SALDO_DEVEDOR FROM NOTAPROMISSORIA")),
                 QStringLiteral("120,00|40,00|80,00"));
    }

    // A changes "Ponto Ref." while B saves another field of the same person: both stay. Then
    // both change "Ponto Ref.": the later save is refused and shows B's text.
    void pessoaMantemCampoDeOutraEstacao()
    {
        auto j = abre<TfCadastrosGerais>();
        QTest::keyClick(j.get(), Qt::Key_F3);
        QCOMPARE(j->modo(), int(JanelaCadastro::Alterando));
        entra(j->Edicao->EditPtRef, QStringLiteral("PERTO DA PRACA"));
        b->banco.executa(QStringLiteral("UPDATE CADASTROS SET CG_NUMERO='99', CG_DT_ATUAL='2027-01-10' WHERE CG_CODIGO=21"));
        QTest::keyClick(j.get(), Qt::Key_F6);
        verificaMensagens();
        QCOMPARE(le(QStringLiteral("SELECT CG_PTREF, CG_NUMERO FROM CADASTROS")), QStringLiteral("PERTO DA PRACA|99"));

        QTest::keyClick(j.get(), Qt::Key_F3);
        entra(j->Edicao->EditPtRef, QStringLiteral("EM FRENTE AO BANCO"));
        b->banco.executa(QStringLiteral("UPDATE CADASTROS SET CG_PTREF='FUNDOS' WHERE CG_CODIGO=21"));
        msg->espera(Recusa);
        QTest::keyClick(j.get(), Qt::Key_F6);
        verificaMensagens();
        QCOMPARE(j->modo(), int(JanelaCadastro::Normal));
        QCOMPARE(le(QStringLiteral("SELECT CG_PTREF, CG_NUMERO FROM CADASTROS")), QStringLiteral("FUNDOS|99"));
        QCOMPARE(j->Edicao->EditPtRef->text(), QStringLiteral("FUNDOS"));
        QCOMPARE(j->Edicao->EditNumero->text(), QStringLiteral("99"));
    }
};

PN_TESTE_JANELAS(TstEstacoes)
#include "test_estacoes.moc"
