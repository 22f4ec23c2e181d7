// The migration window driven as a user does, on a real database: opening and guidance, the
// refusals, the copy of every column, emitter matching, a second run, a failure half-way and
// the progress bar.

#include "Dados.h"
#include "InstalacaoTeste.h"
#include "JanelaPrincipal.h"
#include "MensagensRoteiro.h"
#include "RelogioFixo.h"
#include "TesteJanelas.h"
#include "TfMigrar.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

// The main window as the migration sees it: only the notice-board refreshes are counted.
class PrincipalContador final : public JanelaPrincipal {
public:
    // Registers itself through JanelaPrincipal::define and clears that in the destructor. It must
    // therefore outlive every use the migration window makes of the main window.
    PrincipalContador() { JanelaPrincipal::define(this); }
    ~PrincipalContador() override { JanelaPrincipal::define(nullptr); }
    // Counts AbreTabelasLembretes calls: one after a successful migration, none after a failed
    // one.
    int lembretes = 0;
    void concluiLogin() override {}
    void AbreTabelasLembretes() override { ++lembretes; }
    void AjudaSistema() override {}
    void FaleConosco() override {}
    void mostraComputador(const QString &, const QString &) override {}
    bool atualizacaoSilenciosaIniciada() const override { return false; }
    void RestaurarBD() override {}
    QWidget *janela() override { return nullptr; }
};

// init gives each test a fresh installation, database, message script and clock, and cleanup frees
// them in reverse order.
class TstMigrar : public QObject {
    Q_OBJECT

    std::unique_ptr<InstalacaoTeste> inst;
    std::unique_ptr<Dados> dm;
    std::unique_ptr<MensagensRoteiro> msg;
    std::unique_ptr<RelogioFixo> relogio;

    // Runs the query in its own transaction and returns the first column of the first row, or an
    // invalid QVariant when no row comes back. conta turns that into an int, so a missing row
    // counts as 0.
    QVariant valor(const QString &sql)
    {
        Transacao tr(dm->DataBase);
        Query q(dm->DataBase, tr);
        q.sql.defineTexto(sql);
        q.open();
        return q.isEmpty() ? QVariant() : q.valor(0, 0);
    }
    int conta(const QString &sql) { return valor(sql).toInt(); }
    void executa(const QString &sql) { dm->DataBase.executa(sql); }

    // One row of the simplified note table. The defaults describe an open note of 100 with nothing
    // paid, status N, no payment date and no observation.
    struct Lite {
        int codigo, parcela, total;
        QString emitente;
        // These strings go into the SQL without quotes, so they must be numbers or NULL. pagamento
        // and obs carry their own quotes when set, as tresNotas shows.
        QString valor = QStringLiteral("100"), pago = QStringLiteral("0"), saldo = QStringLiteral("100");
        QString status = QStringLiteral("N");
        QString pagamento = QStringLiteral("NULL");
        QString obs = QStringLiteral("NULL");
    };
    // %1 to %3 are filled from the ints, then the seven strings fill %4 to %10 in one
    // multi-argument arg call. The due date is the installment count of months after 2026-12-05,
    // so installment 2 gives 2027-02-05. NPL_VALOR_TEMP is always 55.
    void lite(const Lite &n)
    {
        executa(QStringLiteral("INSERT INTO NOTAPROMISSORIALITE (NPL_CODIGO, NPL_PARCELA, NPL_TOTAL_PARCELAS, "
                               "NPL_DT_EMISSAO, NPL_DT_VENCIMENTO, NPL_DT_PAGAMENTO, NPL_VALOR, NPL_VALOR_PGTO, "
                               "NPL_SALDO_DEVEDOR, NPL_VALOR_TEMP, NPL_EMITENTE, NPL_EMITENTE_DOC, NPL_EMITENTE_ENDERECO, "
                               "NPL_CREDOR, NPL_CREDOR_DOC, NPL_CIDADE, NPL_PRACA, NPL_STATUS, NPL_OBS) VALUES "
                               "(%1, %2, %3, '2026-11-05', DATEADD(%2 MONTH TO DATE '2026-12-05'), %4, %5, %6, %7, 55, "
                               "'%8', '12345678901', 'RUA A, 10', 'OUTRO CREDOR', '98765432100', 'OUTRA CIDADE', "
                               "'OUTRA PRACA', '%9', %10)")
                    .arg(n.codigo)
                    .arg(n.parcela)
                    .arg(n.total)
                    .arg(n.pagamento, n.valor, n.pago, n.saldo, n.emitente, n.status, n.obs));
    }
    // The three notes most tests migrate: two installments of a new emitter (one paid, with an
    // inconsistent balance that must be copied as it is) and one of a person in another case.
    void tresNotas()
    {
        // Note 15 is installment 1 of 2, paid 100 on 2026-12-20 with status P, yet its balance is
        // 7. Note 16 uses the open defaults. Note 17's name matches the two registered people only
        // when case is ignored.
        lite({15, 1, 2, QStringLiteral("JOAO NOVO"), QStringLiteral("100"), QStringLiteral("100"),
              QStringLiteral("7"), QStringLiteral("P"), QStringLiteral("'2026-12-20'"), QStringLiteral("'quitada'")});
        lite({16, 2, 2, QStringLiteral("JOAO NOVO")});
        lite({17, 1, 1, QStringLiteral("Maria da Silva")});
    }
    // The window is shown so that focus and visibility checks work; the caller owns it.
    std::unique_ptr<TfMigrar> abre()
    {
        auto j = std::make_unique<TfMigrar>();
        j->show();
        return j;
    }
    // Creditor, state and city typed, then "Migrar Dados".
    void migra(TfMigrar &j, const QString &credor = QStringLiteral("loja central"),
               const QString &uf = QStringLiteral("SP"), const QString &cidade = QStringLiteral("campinas"))
    {
        // The fields are editable combos. setEditText sets the typed text without choosing an
        // item.
        j.EditCredor->setEditText(credor);
        j.ComboEstados->setEditText(uf);
        j.EditCidade->setEditText(cidade);
        QTest::mouseClick(j.ButMigrar, Qt::LeftButton);
    }
    void verificaMensagens()
    {
        // When the scripted messages did not match, verificaFim fills porque with the reason, and
        // the failure prints it.
        QString porque;
        QVERIFY2(msg->verificaFim(&porque), qPrintable(porque));
    }
    QStringList itens(QComboBox *c)
    {
        QStringList l;
        for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
        return l;
    }

private Q_SLOTS:
    void init()
    {
        inst = std::make_unique<InstalacaoTeste>();
        // Later steps insert fixture rows through this master connection.
        dm = inst->conectaComoMaster();
        msg = std::make_unique<MensagensRoteiro>();
        // The fixed clock date is later expected as the new person's registration date.
        relogio = std::make_unique<RelogioFixo>(QDate(2027, 1, 10));
        // CAMPINAS exists in both SP and MG, so the state decides the city code. AMPARO has
        // CD_EXIBIR 'F', so it is hidden and is used by the refusals.
        executa(QStringLiteral("INSERT INTO CIDADES (CD_CODIGO, CD_NOME, CD_UF, CD_EXIBIR) VALUES (1, 'SAO PAULO', 'SP', 'T')"));
        executa(QStringLiteral("INSERT INTO CIDADES (CD_CODIGO, CD_NOME, CD_UF, CD_EXIBIR) VALUES (2, 'CAMPINAS', 'SP', 'T')"));
        executa(QStringLiteral("INSERT INTO CIDADES (CD_CODIGO, CD_NOME, CD_UF, CD_EXIBIR) VALUES (3, 'CAMPINAS', 'MG', 'T')"));
        executa(QStringLiteral("INSERT INTO CIDADES (CD_CODIGO, CD_NOME, CD_UF, CD_EXIBIR) VALUES (4, 'AMPARO', 'SP', 'F')"));
        // The creditor combo lists these two companies in code order.
        executa(QStringLiteral("INSERT INTO EMPRESAS (EM_CODIGO, EM_NOME, EM_TIPO_PESSOA) VALUES (1, 'LOJA CENTRAL', 'J')"));
        executa(QStringLiteral("INSERT INTO EMPRESAS (EM_CODIGO, EM_NOME, EM_TIPO_PESSOA) VALUES (2, 'ATACADO SUL', 'J')"));
        // Registers the same name in two cases, with codes 5 and 9, to test which person a note in
        // a third case is linked to.
        for (auto [codigo, nome] : {std::pair{5, "MARIA DA SILVA"}, std::pair{9, "maria da silva"}})
            executa(QStringLiteral("INSERT INTO CADASTROS (CG_CODIGO, CG_NOME, CG_ESPECIE, CG_TIPO_PESSOA, CG_EXIBIR) "
                                   "VALUES (%1, '%2', 'C', 'F', 'T')")
                        .arg(codigo)
                        .arg(QLatin1String(nome)));
        // Sets the generator so the first person the migration creates gets code 101.
        executa(QStringLiteral("SET GENERATOR COD_CADASTROS TO 100"));
        // The default state the window picks on opening; QryConfigs is closed after the change.
        executa(QStringLiteral("UPDATE CONFIGS SET CF_UF_PADRAO=26 WHERE CF_CODIGO=1"));
        dm->QryConfigs.close();
    }
    void cleanup()
    {
        // Resets in reverse order of creation, so the database goes before the installation it
        // lives in.
        relogio.reset();
        msg.reset();
        dm.reset();
        inst.reset();
    }

    void abreComEstadoPadrao_data()
    {
        // padrao goes into the SQL as is, so "NULL" clears the default state.
        QTest::addColumn<QString>("padrao");
        QTest::addColumn<QString>("uf");
        QTest::addColumn<QStringList>("cidades");
        // Code 26 selects SP, listing its visible cities sorted by name, without AMPARO. An
        // unknown code or NULL selects the last state, TO, which has no cities.
        QTest::newRow("estado das configuracoes") << "26" << "SP" << QStringList{"CAMPINAS", "SAO PAULO"};
        QTest::newRow("codigo sem estado: o ultimo") << "99" << "TO" << QStringList{};
        QTest::newRow("sem estado padrao: o ultimo") << "NULL" << "TO" << QStringList{};
    }
    void abreComEstadoPadrao()
    {
        QFETCH(QString, padrao);
        QFETCH(QString, uf);
        QFETCH(QStringList, cidades);
        executa(QStringLiteral("UPDATE CONFIGS SET CF_UF_PADRAO=%1 WHERE CF_CODIGO=1").arg(padrao));
        auto j = abre();
        QCOMPARE(j->windowTitle(), QStringLiteral("Migrar dados da versão Lite para a versão Pro"));
        QCOMPARE(itens(j->EditCredor), (QStringList{"LOJA CENTRAL", "ATACADO SUL"}));
        // No creditor is preselected even though two are listed.
        QCOMPARE(j->EditCredor->currentText(), QString());
        QCOMPARE(j->ComboEstados->count(), 27);
        QCOMPARE(j->ComboEstados->itemText(0), QStringLiteral("AC"));
        QCOMPARE(j->ComboEstados->currentText(), uf);
        QCOMPARE(itens(j->EditCidade), cidades); // visible ones, by name
        QCOMPARE(j->LabelStatus->text(), QStringLiteral("Informe o credor (seus dados)!"));
        // Focus may sit on the combo or on its inner line edit.
        QVERIFY(j->focusWidget() == j->EditCredor || j->focusWidget() == j->EditCredor->lineEdit());
        verificaMensagens();
    }

    // Above the other windows, with the system menu, minimise and close buttons only.
    void botoesDaJanela()
    {
        auto j = abre();
        const Qt::WindowFlags f = j->windowFlags();
        for (Qt::WindowType h : {Qt::WindowStaysOnTopHint, Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
                                 Qt::WindowCloseButtonHint})
            QVERIFY2(f.testFlag(h), qPrintable(QString::number(h, 16)));
        // Every one of the four flags must be present and maximize must be absent.
        QVERIFY(!f.testFlag(Qt::WindowMaximizeButtonHint));
        verificaMensagens();
    }

    void orientaEnquantoDigita()
    {
        auto j = abre();
        // The typed creditor shows in upper case, and the status line then points to the next
        // empty field.
        QTest::keyClicks(j->EditCredor->lineEdit(), "loja");
        QCOMPARE(j->EditCredor->currentText(), QStringLiteral("LOJA"));
        QCOMPARE(j->LabelStatus->text(), QStringLiteral("Informe o seu Estado!"));
        j->ComboEstados->setEditText(QStringLiteral("MG"));
        // MG lists only CAMPINAS; clearing the state later empties the city list.
        QCOMPARE(itens(j->EditCidade), QStringList{"CAMPINAS"});
        QCOMPARE(j->LabelStatus->text(), QStringLiteral("Informe a sua cidade!"));
        QTest::keyClicks(j->EditCidade->lineEdit(), "c");
        QCOMPARE(j->LabelStatus->text(), QStringLiteral("Clique em Migrar Dados para começar o processo"));
        j->ComboEstados->setEditText(QString());
        QCOMPARE(itens(j->EditCidade), QStringList{});
        verificaMensagens();
    }

    void recusas_data()
    {
        QTest::addColumn<QString>("credor");
        QTest::addColumn<QString>("uf");
        QTest::addColumn<QString>("cidade");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        // The creditor " " is a single space and is refused as empty. "LOJA" is only a prefix of
        // LOJA CENTRAL and is refused. RJ has no CAMPINAS, and AMPARO is hidden.
        QTest::newRow("sem credor") << " " << "SP" << "CAMPINAS" << "É necessário informar a empresa!" << "EditCredor";
        QTest::newRow("sem estado") << "LOJA CENTRAL" << "" << "CAMPINAS" << "É necessário informar o seu Estado!"
                                    << "ComboEstados";
        QTest::newRow("sem cidade") << "LOJA CENTRAL" << "SP" << "" << "É necessário informar sua cidade!" << "EditCidade";
        QTest::newRow("prefixo de empresa") << "LOJA" << "SP" << "CAMPINAS" << "Empresa não localizada!" << "EditCredor";
        QTest::newRow("cidade de outro estado") << "LOJA CENTRAL" << "RJ" << "CAMPINAS" << "Cidade não localizada!"
                                                << "EditCidade";
        QTest::newRow("cidade oculta") << "LOJA CENTRAL" << "SP" << "AMPARO" << "Cidade não localizada!" << "EditCidade";
    }
    void recusas()
    {
        QFETCH(QString, credor);
        QFETCH(QString, uf);
        QFETCH(QString, cidade);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        tresNotas();
        auto j = abre();
        msg->espera(mensagem);
        migra(*j, credor, uf, cidade);
        verificaMensagens();
        QCOMPARE(msg->registradas.last().titulo, QStringLiteral("Informação!"));
        QWidget *f = j->focusWidget();
        QVERIFY(f);
        // Focus can land on a combo's inner line edit, whose parent is the named combo, so either
        // one is accepted.
        QCOMPARE((f->objectName() == foco ? f : f->parentWidget())->objectName(), foco);
        // A refusal copies no note and creates no person, and the button stays enabled for another
        // try.
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM NOTAPROMISSORIA")), 0);
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM CADASTROS")), 2);
        QVERIFY(j->ButMigrar->isEnabled());
    }

    void copiaCadaColunaEPessoas()
    {
        tresNotas();
        // A person with accents in the name. Note 19 is written in lower case and must still link
        // to code 7.
        executa(QStringLiteral("INSERT INTO CADASTROS (CG_CODIGO, CG_NOME) VALUES (7, 'JOSÉ AÇAÍ')"));
        lite({19, 1, 1, QStringLiteral("josé açaí")});
        PrincipalContador principal;
        auto j = abre();
        // Four notes: the three from tresNotas plus note 19.
        msg->espera(QStringLiteral("Migração ocorrida com sucesso!\r4 nota(s) copiada(s), 0 já migrada(s)"));
        migra(*j);
        verificaMensagens();
        QCOMPARE(principal.lembretes, 1);
        QCOMPARE(conta(QStringLiteral("SELECT NP_COD_EMITENTE FROM NOTAPROMISSORIA WHERE NP_COD_AUXILIAR2='19'")), 7);
        QCOMPARE(j->LabelStatus->text(), QStringLiteral("Processo concluído com sucesso!"));
        QVERIFY(!j->ButMigrar->isEnabled());

        // One person for the two notes of the new name; the other case of an existing name uses
        // the first person of that name in code order.
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM CADASTROS")), 4);
        const int novo = conta(QStringLiteral("SELECT CG_CODIGO FROM CADASTROS WHERE CG_NOME='JOAO NOVO'"));
        // This is the generator's first value after 100.
        QCOMPARE(novo, 101);
        // The new person's observation holds the note's document and address, while CG_CPF_CNPJ
        // stays NULL. The species, person type and visible flag read C, F and T, and the
        // registration date is the fixed clock's day.
        QCOMPARE(valor(QStringLiteral("SELECT CG_OBS FROM CADASTROS WHERE CG_CODIGO=101")).toString(),
                 QStringLiteral("Documento : 12345678901 - Endereço : RUA A, 10"));
        QCOMPARE(valor(QStringLiteral("SELECT CG_ESPECIE || CG_TIPO_PESSOA || CG_EXIBIR FROM CADASTROS WHERE CG_CODIGO=101"))
                     .toString(),
                 QStringLiteral("CFT"));
        QCOMPARE(valor(QStringLiteral("SELECT CG_DT_CAD FROM CADASTROS WHERE CG_CODIGO=101")).toDate(), QDate(2027, 1, 10));
        QVERIFY(valor(QStringLiteral("SELECT CG_CPF_CNPJ FROM CADASTROS WHERE CG_CODIGO=101")).isNull());

        // Joins the copied columns into one string per note so that a single comparison checks
        // them all; a NULL payment date or observation becomes '-'.
        const QString linha = QStringLiteral(
            "SELECT NP_PARCELA || '|' || NP_TOTAL_PARCELAS || '|' || NP_COD_AUXILIAR2 || '|' || NP_PARCELA_EXT || '|' || "
            "NP_DT_EMISSAO || '|' || NP_DT_VENCIMENTO || '|' || COALESCE(CAST(NP_DT_PAGAMENTO AS VARCHAR(10)), '-') || '|' || "
            "NP_VALOR || '|' || NP_VALOR_PGTO || '|' || NP_SALDO_DEVEDOR || '|' || NP_COD_CREDOR || '|' || NP_COD_CIDADE || "
            "'|' || NP_COD_PRACA || '|' || NP_COD_EMITENTE || '|' || COALESCE(NP_OBS, '-') || '|' || NP_STATUS || '|' || "
            "NP_VALOR_TEMP || '|' || NP_SEQ FROM NOTAPROMISSORIA WHERE NP_COD_AUXILIAR2='%1'");
        // Creditor 1 and city 2 come from loja central and campinas in SP. The paid note keeps its
        // inconsistent balance of 7, and NP_PARCELA_EXT is sale/installment. NP_VALOR_TEMP is 0
        // even though the source had 55, and NP_SEQ is 0.
        QCOMPARE(valor(linha.arg(15)).toString(),
                 QStringLiteral("1|2|15|15/1|2026-11-05|2027-01-05|2026-12-20|100.000|100.000|7.000|1|2|2|101|quitada|P|0.000|0"));
        QCOMPARE(valor(linha.arg(16)).toString(),
                 QStringLiteral("2|2|16|16/2|2026-11-05|2027-02-05|-|100.000|0.000|100.000|1|2|2|101|-|N|0.000|0"));
        // Note 17 is linked to code 5, the lower of the two Maria da Silva codes.
        QCOMPARE(valor(linha.arg(17)).toString(),
                 QStringLiteral("1|1|17|17/1|2026-11-05|2027-01-05|-|100.000|0.000|100.000|1|2|2|5|-|N|0.000|0"));
        // Columns the simplified note has no source for stay NULL on every copied note.
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM NOTAPROMISSORIA WHERE NP_COD_AVALISTA1 IS NOT NULL OR "
                                      "NP_COD_AVALISTA2 IS NOT NULL OR NP_COD_AVALISTA3 IS NOT NULL OR NP_COD_AVALISTA4 "
                                      "IS NOT NULL OR NP_COD_EMITENTE2 IS NOT NULL OR NP_COD_AUXILIAR IS NOT NULL OR "
                                      "NP_SIM_NAO IS NOT NULL OR NP_OBS2 IS NOT NULL")),
                 0);
        // The simplified notes stay.
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM NOTAPROMISSORIALITE")), 4);
    }

    void semNotasAindaConclui()
    {
        // With no simplified notes, the run still succeeds with zero counts, creates nothing and
        // fills the bar.
        auto j = abre();
        msg->espera(QStringLiteral("Migração ocorrida com sucesso!\r0 nota(s) copiada(s), 0 já migrada(s)"));
        migra(*j);
        verificaMensagens();
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM NOTAPROMISSORIA")), 0);
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM CADASTROS")), 2);
        QCOMPARE(j->BarraProgresso->value(), j->BarraProgresso->maximum());
    }

    // A second run copies only what the first did not: same sale number and installment with
    // issue number 0. A full note of another issue with the same sale number does not count.
    void segundaMigracaoNaoDuplica()
    {
        tresNotas();
        // The first run accepts every message. The script is then cleared and strict checking
        // turned back on.
        msg->aceitaTudo();
        migra(*abre());
        lite({18, 1, 1, QStringLiteral("JOAO NOVO")});
        // Row 900 shares sale number 18 and installment 1 but has NP_SEQ 7, so it must not count
        // as note 18 already migrated.
        executa(QStringLiteral("INSERT INTO NOTAPROMISSORIA (NP_CODIGO, NP_PARCELA, NP_COD_AUXILIAR2, NP_SEQ) "
                               "VALUES (900, 1, '18', 7)"));
        msg->limpa();
        msg->aceitaTudo(false);
        msg->espera(QStringLiteral("Migração ocorrida com sucesso!\r1 nota(s) copiada(s), 3 já migrada(s) antes"));
        auto j = abre();
        migra(*j, QStringLiteral("ATACADO SUL"), QStringLiteral("MG"), QStringLiteral("CAMPINAS"));
        verificaMensagens();
        // Notes 15, 16 and 17 from the first run plus note 18 make 4; row 900 stays separate.
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM NOTAPROMISSORIA WHERE NP_SEQ=0")), 4);
        // ATACADO SUL is company 2 and CAMPINAS in MG is city 3. JOAO NOVO's code 101 is reused,
        // so only three people exist.
        QCOMPARE(valor(QStringLiteral("SELECT NP_COD_CREDOR || '/' || NP_COD_CIDADE || '/' || NP_COD_EMITENTE "
                                      "FROM NOTAPROMISSORIA WHERE NP_COD_AUXILIAR2='18' AND NP_SEQ=0"))
                     .toString(),
                 QStringLiteral("2/3/101"));
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM CADASTROS")), 3);
    }

    void falhaNoMeioNaoDeixaNada()
    {
        tresNotas();
        // The trigger aborts the insert of note 17/1, the third note, and the window shows the
        // exception's text.
        executa(QStringLiteral("CREATE EXCEPTION ERRO_MIGRACAO 'falha injetada na terceira nota'"));
        executa(QStringLiteral("CREATE TRIGGER TRG_FALHA_MIGRACAO FOR NOTAPROMISSORIA BEFORE INSERT AS BEGIN "
                               "IF (NEW.NP_PARCELA_EXT = '17/1') THEN EXCEPTION ERRO_MIGRACAO; END"));
        PrincipalContador principal;
        auto j = abre();
        msg->espera(QStringLiteral("falha injetada na terceira nota"));
        migra(*j);
        verificaMensagens();
        // The notes and the new person inserted before the error are gone too, so the fixture
        // counts are back.
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM NOTAPROMISSORIA")), 0);
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM CADASTROS")), 2);
        // The window is editable again and no longer migrating, and the main window was not
        // refreshed.
        QVERIFY(j->ButMigrar->isEnabled());
        QVERIFY(j->EditCredor->isEnabled());
        QVERIFY(!j->migrando());
        QCOMPARE(principal.lembretes, 0);

        // Once the cause is gone the same window migrates everything.
        executa(QStringLiteral("DROP TRIGGER TRG_FALHA_MIGRACAO"));
        msg->espera(QStringLiteral("3 nota(s) copiada(s), 0 já migrada(s)"));
        // The same window and the kept field values are reused, with no retyping.
        QTest::mouseClick(j->ButMigrar, Qt::LeftButton);
        verificaMensagens();
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM NOTAPROMISSORIA")), 3);
        // JOAO NOVO is created once, despite the earlier attempt that failed.
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM CADASTROS WHERE CG_NOME='JOAO NOVO'")), 1);
    }

    // The window keeps answering while it copies; closing it then is refused.
    void barraAndaEJanelaResponde()
    {
        // i % 7 gives seven names, CLIENTE 0 to CLIENTE 6, none of them registered, so seven
        // people are created.
        for (int i = 1; i <= 300; ++i) lite({1000 + i, 1, 1, QStringLiteral("CLIENTE %1").arg(i % 7)});
        auto j = abre();
        QList<int> valores;
        connect(j->BarraProgresso, &QProgressBar::valueChanged, this, [&](int v) { valores << v; });
        int voltas = 0;
        QTimer relogioTela;
        // A zero-interval timer only fires while the event loop runs, so its ticks during migra
        // show the window processing events. The third tick asks the window to close, and the
        // window must refuse.
        connect(&relogioTela, &QTimer::timeout, this, [&] {
            ++voltas;
            if (voltas == 3) j->close();
        });
        relogioTela.start(0);
        msg->espera(QStringLiteral("300 nota(s) copiada(s)"));
        migra(*j);
        relogioTela.stop();
        verificaMensagens();
        // It needs at least 10 ticks and 100 progress values. The values must only rise and end at
        // 300, the maximum.
        QVERIFY2(voltas >= 10, qPrintable(QString::number(voltas)));
        QVERIFY(j->isVisible());
        QCOMPARE(j->BarraProgresso->maximum(), 300);
        QVERIFY(valores.size() >= 100);
        QCOMPARE(valores.last(), 300);
        QVERIFY(std::is_sorted(valores.begin(), valores.end()));
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM NOTAPROMISSORIA")), 300);
        // The two fixture people plus the seven new names.
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM CADASTROS")), 2 + 7);
    }
};

PN_TESTE_JANELAS(TstMigrar)
#include "test_migrar.moc"
